// The files that the game reads and writes back, filled by someone else to just within what it reads: after
// a change in play they must still read back, keep what the player has, and none may be set aside.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/profile/user_data.h"
#include "platform/clients/deployment.h"
#include "platform/clients/games_client.h"
#include "platform/clients/notification_scheduler.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/save_folder.h"
#include "services/push_notification_manager.h"
#include "support/game/app_player.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string FileIn(const HeadlessPlayer& player, std::string_view name) {
    return player.SavePath() + "/" + std::string(name);
}

std::vector<std::string> SetAside(const HeadlessPlayer& player) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(player.SavePath())) {
        if (entry.path().string().find(".damaged") != std::string::npos) names.push_back(entry.path());
    }
    return names;
}

// An object whose first members are `head`, followed by as many of `member(n)` as fit within `length`.
std::string Filled(const std::string& head, const std::function<std::string(int)>& member,
                   std::size_t length) {
    std::string text = "{" + head;
    for (int n = 0;; ++n) {
        const std::string next = (text.size() > 1 ? "," : "") + member(n);
        if (text.size() + next.size() + 1 > length) break;
        text += next;
    }
    return text + "}";
}

std::string Nested(int depth) {
    return std::string(depth, '[') + "0" + std::string(depth, ']');
}

int BestScore(HeadlessPlayer& player, const std::string& board) {
    GamesClient::Get().SignIn([](bool) {});
    player.Frames(2);
    int best = -1;
    GamesClient::Get().LoadTopScores(board, 1, [&best](const LeaderboardScoreData& data) {
        if (data.playerScore) best = static_cast<int>(data.playerScore->value);
    });
    player.Frames(2);
    return best;
}

struct Case {
    std::string_view file;
    std::size_t length;
    // Of the rest of the object, after the player's own members.
    std::function<std::string(int)> member;
    std::function<void(HeadlessPlayer&)> play;
    std::function<void(HeadlessPlayer&)> check;
};

TEST(RewrittenSaves, AFileJustWithinTheBoundReadsBackAfterPlayAndKeepsWhatThePlayerHas) {
    const auto padding = [](int n) { return fmt::format(R"("pad{:07}":0)", n); };
    const auto addGold = [](HeadlessPlayer&) {
        GameData().AddGold(1000);
        LocalPlayerProfile::Instance()->SaveCommonData(true);
    };
    const auto goldIsKept = [](HeadlessPlayer&) { EXPECT_EQ(GameData().gold(), 1777); };
    const auto reportScore = [](HeadlessPlayer& player) {
        GamesClient::Get().SignIn([](bool) {});
        player.Frames(2);
        GamesClient::Get().ReportScore("best", 4242, [](bool accepted) { EXPECT_TRUE(accepted); });
        player.Frames(2);
    };
    const Case cases[] = {
        // Compact again, it keeps every member.
        {PreferenceStore::kFileName, 1'800'000, padding, addGold,
         [&](HeadlessPlayer& player) {
             goldIsKept(player);
             EXPECT_TRUE(Preferences().HasKey("pad0000000"));
             EXPECT_TRUE(Preferences().HasKey("pad0099999"));
         }},
        // Even compact it would not fit with the new gold, and members that the game does not know give way.
        {PreferenceStore::kFileName, kLargestFile, padding, addGold, goldIsKept},
        // Indented, the nesting would take some hundred times the bound.
        {"leaderboard.json", kLargestFile,
         [](int n) {
             return n % 2 ? fmt::format(R"("board{}":{})", n, n)
                          : fmt::format(R"("deep{}":{})", n, Nested(62));
         },
         reportScore, [](HeadlessPlayer& player) { EXPECT_EQ(BestScore(player, "best"), 4242); }},
        {kPendingRemindersFile, kLargestFile,
         [](int n) {
             return fmt::format(R"("{}":{{"due":"2024-03-20T12:00:00Z","title":"Gravelark","text":"{}"}})",
                                100 + n, n);
         },
         [](HeadlessPlayer& player) {
             PushNotificationManager::Instance()->initNotification();
             player.Pause();
         },
         [](HeadlessPlayer& player) {
             json pending;
             ASSERT_TRUE(ParseJson(ReadTextFile(FileIn(player, kPendingRemindersFile)).value(), pending));
             EXPECT_EQ(pending.at("7").at("title"), "Gravelark");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.file << ", " << test.length << " bytes");
        HeadlessPlayer player;
        GameData().SetGold(777);
        LocalPlayerProfile::Instance()->SaveCommonData(true);
        player.Quit();

        // Keeps the game's own members, and fills the rest.
        json own;
        ASSERT_TRUE(ParseJson(ReadTextFile(FileIn(player, test.file)).value_or("{}"), own));
        std::string head = own.dump();
        head = head.substr(1, head.size() - 2);
        const std::string filled = Filled(head, test.member, test.length);
        ASSERT_LE(filled.size(), kLargestFile);
        ASSERT_GT(filled.size(), test.length - 200);
        ASSERT_FALSE(WriteTextFile(FileIn(player, test.file), filled));

        player.Relaunch();
        GameData();
        test.play(player);
        player.Relaunch();
        GameData();
        test.check(player);
        player.Quit();
        EXPECT_THAT(SetAside(player), testing::IsEmpty());
        EXPECT_LE(fs::file_size(FileIn(player, test.file)), kLargestFile);
    }
}

// An object of `head`, then the members of `member(n, 0)` in turn, and last `member(n, extra)`, whose name
// is `extra` characters longer, so that the text is exactly `length` bytes.
std::string ExactlyFilled(const std::string& head, const std::function<std::string(int, int)>& member,
                          std::size_t length) {
    std::string text = "{" + head;
    const std::size_t room = 2 * member(0, 0).size() + 2;
    int n = 0;
    for (;; ++n) {
        const std::string next = "," + member(n, 0);
        if (text.size() + next.size() + 1 + room > length) break;
        text += next;
    }
    const std::size_t plain = 1 + member(n, 0).size();
    return text + "," + member(n, static_cast<int>(length - text.size() - 1 - plain)) + "}";
}

std::set<std::string> NamesIn(const HeadlessPlayer& player, std::string_view file) {
    json tree;
    EXPECT_TRUE(ParseJson(ReadTextFile(FileIn(player, file)).value_or("{}"), tree));
    std::set<std::string> names;
    for (const auto& [name, value] : tree.items()) names.insert(name);
    return names;
}

// Members named as the game names its own, but that it could not have written, placed both before and
// after the game's own members. The game's own are both used in the launch that fits the file and not
// used; more must give way than the strangers after them.
struct GiveWay {
    std::string_view file;
    std::string head;  // the game's members, and the strangers after them
    std::set<std::string> own;
    std::function<std::string(int, int)> strangerBefore;
    std::function<void(HeadlessPlayer&)> play;
    std::function<void(HeadlessPlayer&)> check;
};

TEST(RewrittenSaves, AtTheBoundStrangersGiveWayAndTheGamesOwnStayWhetherUsedOrNot) {
    HeadlessPlayer first;
    const std::string group = std::to_string(DataConfigMrg::Instance()->questConfigs().front().IdGroup);
    const std::string board = Deployment().Text("/leaderboard/id");
    first.Quit();
    const auto reminder = [](const std::string& id, std::string_view text) {
        return fmt::format(R"("{}":{{"due":"2030-01-01T00:00:00Z","title":"Gravelark","text":"{}"}})", id,
                           text);
    };
    std::string pending;
    for (int id = 2; id <= PushNotificationManager::NOTIFICATION_DAYS; ++id) {
        pending += reminder(std::to_string(id), "still pending") + ",";
    }
    // Strangers that are spelt as a damaged copy of one of the game's keys, or as a quest group's flag.
    const auto prefsCase = [&group](std::function<std::string(int, int)> strangerBefore) {
        return GiveWay{
            PreferenceStore::kFileName,
            // The record of a player who has only just begun: the launch writes it out whole.
            fmt::format(R"("{}":"{{\"gold\":777,\"hasDoneTutorial\":true}}","questGroupDone_{}":1,)"
                        R"("commonData.damaged":"kept","questGroupDone_x0":1,"questGroupDone_x1":1)",
                        UserData::kCommonDataKey, group),
            {std::string(UserData::kCommonDataKey), "questGroupDone_" + group, "commonData.damaged"},
            std::move(strangerBefore),
            [](HeadlessPlayer&) {
                GameData().AddGold(1000);
                LocalPlayerProfile::Instance()->SaveCommonData(true);
            },
            [&group](HeadlessPlayer&) {
                EXPECT_EQ(GameData().gold(), 1777);
                EXPECT_EQ(Preferences().GetInt("questGroupDone_" + group), 1);
                EXPECT_EQ(Preferences().GetString("commonData.damaged"), "kept");
            }};
    };
    const GiveWay cases[] = {
        prefsCase([](int n, int extra) {
            return fmt::format(R"("ALLOW_NOTIFICATION.damaged{:07}{}":0)", n, std::string(extra, 'x'));
        }),
        prefsCase([](int n, int extra) {
            return fmt::format(R"("questGroupDone_0{:07}{}":1)", n, std::string(extra, '0'));
        }),
        {"leaderboard.json",
         fmt::format(R"("{}":999,"zz":1)", board),
         {board, "best"},
         [](int n, int extra) { return fmt::format(R"("a{:07}{}":{})", n, std::string(extra, 'x'), n); },
         [](HeadlessPlayer& player) {
             GamesClient::Get().SignIn([](bool) {});
             player.Frames(2);
             GamesClient::Get().ReportScore("best", 4242, [](bool) {});
             player.Frames(2);
         },
         [&board](HeadlessPlayer& player) {
             EXPECT_EQ(BestScore(player, "best"), 4242);
             EXPECT_EQ(BestScore(player, board), 999);
         }},
        {kPendingRemindersFile,
         pending + R"("8":{"due":""})",
         {"1", "2", "3", "4", "5", "6", "7"},
         // Ids that an int holds, as the game's do, but past the range that it declares.
         [&reminder](int n, int extra) {
             return reminder(fmt::format("1{:07}", n), "not the game's" + std::string(extra, 'x'));
         },
         [](HeadlessPlayer&) {
             NotificationScheduler::Get().Schedule(
                 {.id = 1, .delayMs = 1000, .title = "Gravelark", .text = "new"});
         },
         [](HeadlessPlayer& player) {
             json pending;
             ASSERT_TRUE(ParseJson(ReadTextFile(FileIn(player, kPendingRemindersFile)).value(), pending));
             EXPECT_EQ(pending.at("1").at("text"), "new");
             EXPECT_EQ(pending.at("7").at("text"), "still pending");
         }},
    };
    for (const GiveWay& test : cases) {
        SCOPED_TRACE(testing::Message() << test.file << ", strangers such as " << test.strangerBefore(0, 0));
        HeadlessPlayer player;
        player.Quit();
        const std::string filled = ExactlyFilled(test.head, test.strangerBefore, kLargestFile);
        ASSERT_EQ(filled.size(), kLargestFile);
        ASSERT_FALSE(WriteTextFile(FileIn(player, test.file), filled));
        const std::set<std::string> before = NamesIn(player, test.file);

        player.Relaunch();
        GameData();
        test.play(player);
        player.Quit();
        const std::set<std::string> after = NamesIn(player, test.file);
        for (const std::string& name : test.own) EXPECT_TRUE(after.contains(name)) << name;
        std::vector<std::string> strangersGone;
        std::ranges::set_difference(before, after, std::back_inserter(strangersGone));
        EXPECT_THAT(strangersGone, testing::Not(testing::IsEmpty()));
        EXPECT_LE(fs::file_size(FileIn(player, test.file)), kLargestFile);

        player.Relaunch();
        GameData();
        test.check(player);
        player.Quit();
        EXPECT_THAT(SetAside(player), testing::IsEmpty());
    }
}

// The preference file of `records`, each saved as its text.
std::string PreferencesOf(const json& records) {
    json file = json::object();
    for (const auto& [key, record] : records.items())
        file[key] = record.is_string() ? record : json(record.dump());
    return file.dump();
}

// `records`, where the record `filled` holds the list `list` of as many copies of `entry` as take the file to
// just within the bound.
std::string PreferencesFilled(json records, const std::string& filled, const std::string& list,
                              const json& entry) {
    records[filled][list] = json::array();
    const std::size_t each = json(entry.dump() + ",").dump().size() - 2;
    const std::size_t count = (kLargestFile - 64 - PreferencesOf(records).size()) / each;
    for (std::size_t n = 0; n < count; ++n) records[filled][list].push_back(entry);
    return PreferencesOf(records);
}

// A record that the game repairs as it reads it must reach the disk repaired before anything else is
// saved. Kept as it was read, it would hold the file at the bound, and every later save of the records
// beside it, which grow as the launch writes them, would be refused.
TEST(RewrittenSaves, ARecordRepairedAtLaunchIsWrittenBackSoThatTheRunsAfterItAreSaved) {
    const json beginner = {{"hasDoneTutorial", true}, {"gold", 505}, {"version", 2}};
    const json quest = {{"id", 1},    {"level", 0}, {"process", 0},     {"maxProcess", 1},
                        {"nb02", -1}, {"bg", -1},   {"setTypeValue", 0}};
    const struct {
        std::string_view what;
        std::string file;
        // Of the file on disk once the game is up.
        std::function<void(const json& saved)> checkLaunch;
    } cases[] = {
        {"a quest list far past its three slots",
         PreferencesFilled({{"commonData", beginner}, {"ingameData", {{"version", 2}}}}, "ingameData",
                           "activeQuests", quest),
         [](const json& saved) {
             const json quests = json::parse(saved.value(UserData::kIngameDataKey, "{}"));
             EXPECT_EQ(quests.value("activeQuests", json()).size(), kQuestSlots);
         }},
        {"themes far past what the shop sells",
         PreferencesFilled({{"commonData", beginner}}, "commonData", "selectThemes", true),
         [](const json& saved) {
             const json common = json::parse(saved.value(UserData::kCommonDataKey, "{}"));
             EXPECT_EQ(common.value("selectThemes", json()).size(), GameDefines::MAX_THEME);
         }},
        // Offline, the identity is not replaced at a sign-in.
        {"an identity that no server could have given",
         PreferencesOf({{"commonData", beginner}, {"localId", std::string(699'000, 'l')}}),
         [](const json& saved) { EXPECT_LE(saved.value("localId", "").size(), kLongestReply); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        AppPlayer player;
        const std::string board = Deployment().Text("/leaderboard/id");
        player.Quit();
        ASSERT_LE(test.file.size(), kLargestFile);
        ASSERT_GT(test.file.size(), 699'000u);
        ASSERT_FALSE(WriteTextFile(FileIn(player, PreferenceStore::kFileName), test.file));

        testing::internal::CaptureStderr();
        player.Relaunch();
        player.ReachMenu();
        ASSERT_TRUE(Outside<SaveFolder>().Flush());
        json launched;
        ASSERT_TRUE(ParseJson(ReadTextFile(FileIn(player, PreferenceStore::kFileName)).value(), launched));
        test.checkLaunch(launched);
        player.FinishRun(12, 300);
        const int gold = GameData().gold();
        EXPECT_GT(gold, 505);
        player.Quit();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("cannot save")));

        json saved;
        ASSERT_TRUE(ParseJson(ReadTextFile(FileIn(player, PreferenceStore::kFileName)).value(), saved));
        const json common = json::parse(saved.at(UserData::kCommonDataKey).get<std::string>());
        EXPECT_EQ(common.value("gold", -1), gold);
        EXPECT_EQ(common.value("lastHighestBrain", -1), 12);
        json scores;
        ASSERT_TRUE(ParseJson(ReadTextFile(FileIn(player, "leaderboard.json")).value_or("{}"), scores));
        EXPECT_EQ(scores.value(board, 0), 12);
    }
}

TEST(RewrittenSaves, OrdinarySavesAreWrittenAsTheyWereByteForByte) {
    HeadlessPlayer player;
    Preferences().SetInt("count", 1);
    Preferences().SetString("name", "a \"b\"");
    GamesClient::Get().SignIn([](bool) {});
    player.Frames(2);
    GamesClient::Get().ReportScore("best", 42, [](bool) {});
    player.Quit();
    EXPECT_EQ(ReadTextFile(FileIn(player, PreferenceStore::kFileName)),
              "{\n  \"count\": 1,\n  \"name\": \"a \\\"b\\\"\"\n}\n");
    EXPECT_EQ(ReadTextFile(FileIn(player, "leaderboard.json")), "{\n  \"best\": 42\n}");
}

}  // namespace
}  // namespace gravelark
