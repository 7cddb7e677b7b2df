// The files that the game reads and writes back, filled by someone else to just within what it reads: after
// a change in play they must still read back, keep what the player has, and none may be set aside.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/profile/local_player_profile.h"
#include "platform/clients/games_client.h"
#include "platform/clients/notification_scheduler.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "services/push_notification_manager.h"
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
