/*
 * Plays through the daily missions: progress from runs, claiming, the chest for all three, the
 * change at midnight, and the list kept in the preference file. The Missions fixture owns the
 * player, and its helpers bring a test from launch through a run to the claim buttons. Most tests
 * swap in a small table with one mission for each slot, so that the targets and rewards are known.
 * The last tests write or inspect the saved list itself, and relaunch to see what is read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/meta/mission_manager.h"
#include "frontend/meta/mission_store.h"
#include "frontend/meta/slot_mission.h"
#include "platform/clients/product_catalogue.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "support/game/app_player.h"
#include "support/game/bot.h"

namespace gravelark {
namespace {

// One mission for each slot, all within reach of a short run.
constexpr char kShortMissions[] =
    "Id,Status,SlotQuest,Nb01Min,Nb01Max,Reward,TypeReward,FormatText\n"
    "MISSION_2,1,0,2,3,150,0,Eat %nb01 people\n"
    "MISSION_47,1,1,3,3,250,0,Collect %nb01 coins in one run\n"
    "MISSION_11,1,2,4,4,3,1,Collect %nb01 coins\n";

// A saved list of `first` and then of as many of `entry(n)` as fit within `room` as a string of the
// preference file.
std::string SavedList(const std::string& first, const std::function<std::string(int)>& entry,
                      std::size_t room) {
    const auto escaped = [](std::string_view text) { return text.size() + std::ranges::count(text, '"'); };
    std::string list = R"({"missionLst":{"mis":[)" + first;
    std::size_t length = escaped(list) + escaped("]}}");
    for (int n = 0;; ++n) {
        // An empty `first` leaves the list ending in its bracket, and then the first entry must
        // have no comma before it.
        const std::string next = (list.ends_with('[') ? "" : ",") + entry(n);
        // Stops at the first entry that does not fit. Entries must not be empty text and the room
        // must be finite, or the loop would not end.
        if (length + escaped(next) > room) break;
        length += escaped(next);
        list += next;
    }
    return list + "]}}";
}

class Missions : public testing::Test {
protected:
    // Brings the app to the menu and lets it settle. Call it again after each relaunch. A table
    // given here must be in place before the menu draws its missions, and `prepare` runs last so
    // that it can override the defaults set here.
    void Launch(const char* table = nullptr, const std::function<void(UserData&)>& prepare = {}) {
        if (table) Resources::Current().OverrideText("tables/config_quests.csv", table);
        player.ReachMenu([&](UserData& profile) {
            // Today's gifts are taken, so the ladder stays closed.
            profile.SetCurDay(MissionManager::CurDay());
            profile.SetIndexDailyGift(99);
            if (prepare) prepare(profile);
        });
        player.Seconds(1.2f);
    }

    // Reports the action directly to the statistics instead of playing, so the counts are exact.
    // The run still ends in the normal way, since that is when progress is carried over.
    void RunWith(COLLECT_ACTION action, int times) {
        player.StartRun();
        for (int n = 0; n < times; ++n) LocalStatisticsTracker::TriggerAction(action);
        GiveUp();
    }

    // Ends the run and declines the second chance, which leaves the player on the result screen.
    void GiveUp() {
        player.WipeOut(0, 0);
        player.Tap("Second_Chance/btnSkip");
        player.Settle();
    }

    // Needs a finished mission in the slot and the mission screen open. The reward is paid in the
    // popup, so both buttons have to be tapped.
    void Claim(int slot) {
        player.WaitAndTap(fmt::format("mission_{}/btn_claim", slot));
        player.WaitAndTap("Reward/btnClaim");
        player.Settle();
    }

    // Merges what all slots could draw, including slots on a hidden screen, so it works without
    // opening the missions.
    static std::set<int> Candidates() {
        std::set<int> ids;
        for (const SlotMission* slot : FindObjectsOfType<SlotMission>(true)) {
            for (const Mission& mission : slot->missions) ids.insert(mission.Id);
        }
        return ids;
    }

    AppPlayer player;
};

TEST_F(Missions, AreAdvancedByPlayClaimedAndCrownedWithAChest) {
    Launch(kShortMissions);
    EXPECT_FALSE(player.IsVisible("icon_notify"));
    player.StartRun();
    const auto& counted = LocalStatisticsTracker::Instance()->sessionData();
    // Four coins in one run finish both coin missions, which want 3 and 4, and two people finish
    // the first.
    ASSERT_TRUE(Bot(player).PlayUntil(
        [&] { return counted.Progress(47) >= 4 && counted.TotalHumanGetInDay() >= 2; }));
    GiveUp();
    EXPECT_TRUE(player.IsVisible("Result/icon_notify"));

    const int gold = GameData().gold();
    player.Tap("Result/btn_missions");
    player.Settle();
    // The table gives 2 to 3 for this mission and the target is 2, so the upper bound itself is
    // not drawn.
    EXPECT_TRUE(player.SeesText("Eat 2 people"));
    for (int slot = 0; slot < kDailyMissionSlots; ++slot) {
        Claim(slot);
        player.Turn();
        EXPECT_TRUE(player.IsVisible(fmt::format("mission_{}/disable", slot)));
    }
    // 150 and 250 gold. The third mission pays its 3 in gems.
    EXPECT_EQ(GameData().gold(), gold + 400);
    EXPECT_EQ(GameData().gem(), 3);
    // All missions are claimed, yet the mark stays because the chest is still waiting.
    EXPECT_TRUE(player.IsVisible("Result/icon_notify"));

    player.Tap("btn_big_reward");
    player.WaitAndTap("Chest/btn_open");
    player.WaitAndTap("Chest/btn_claim");
    player.Seconds(1.5f);
    const std::vector<int>& stock = GameData().consumeObjects();
    // The chest gives one object of a random type, so the whole stock is summed.
    EXPECT_EQ(std::accumulate(stock.begin(), stock.end(), 0), 1);
    EXPECT_EQ(player.TextOf("big_reward/bar"), "0 / 3");
    EXPECT_FALSE(player.IsVisible("icon_notify"));

    player.Back();
    player.Settle();
    EXPECT_FALSE(player.IsVisible("Missions"));
    EXPECT_TRUE(player.CanTap("Result/btnPlayAgain"));
}

TEST_F(Missions, ARunsMissionKeepsTheBestRunAndADaysTheTotal) {
    Launch(kShortMissions);
    RunWith(COLLECT_ACTION::INGAME_COLLECT_COIN, 2);
    RunWith(COLLECT_ACTION::INGAME_COLLECT_COIN, 1);
    // Mission 47 counts within one run and keeps the better of 2 and 1. Mission 11 adds both runs
    // up to 3. Neither reaches its target, so no mark appears.
    EXPECT_EQ(GameData().CurrentProcess(), (std::vector{0, 2, 3}));
    EXPECT_FALSE(player.IsVisible("icon_notify"));
}

TEST_F(Missions, StayThroughARelaunchAndChangeAtLocalMidnight) {
    player.Clock().localOffsetSeconds = 5 * 3600;
    // A claim left over from before must be cleared when the first missions are drawn.
    Launch(nullptr, [](UserData& profile) { profile.ClaimMission()[0] = true; });
    const std::vector<int> ids = GameData().CurrentMission(), targets = GameData().MaxProcess();
    EXPECT_EQ(std::ranges::count(ids, -1), 0);
    EXPECT_FALSE(GameData().ClaimMission()[0]);
    GameData().ClaimMission()[1] = true;
    LocalPlayerProfile::Instance()->SaveCommonData();

    player.Relaunch();
    Launch();
    EXPECT_EQ(GameData().CurrentMission(), ids);
    EXPECT_EQ(GameData().MaxProcess(), targets);
    player.Tap("MainMenu/btn_missions");
    // The clock is in UTC and local time is five hours ahead, so this is 23:59:50 local, ten
    // seconds before the change.
    player.Clock().now = DateTime::Utc(2024, 3, 15, 18, 59, 50);
    ASSERT_TRUE(player.Until([&] { return player.TextOf("mission_1/countdown") == "00:00:01"; }));
    // One second before midnight nothing may have changed yet.
    EXPECT_EQ(GameData().MaxProcess(), targets);

    player.Seconds(1.1f);
    EXPECT_NE(GameData().MaxProcess(), targets);
    EXPECT_EQ(GameData().CurrentProcess(), (std::vector{0, 0, 0}));
    // Slot 1 was claimed before midnight, so seeing its progress again shows that the claim was
    // reset.
    EXPECT_TRUE(player.IsVisible("mission_1/progress"));
    // Comparing as text works because the time has a fixed width with leading zeros.
    EXPECT_TRUE(player.TextOf("time_left") >= "23:59:58");
}

TEST_F(Missions, AClaimThatSpansMidnightLeavesTheNewMissionOpen) {
    Launch(kShortMissions);
    RunWith(COLLECT_ACTION::INGAME_EAT_HUMAN, 2);
    player.Tap("Result/btn_missions");
    player.WaitAndTap("mission_0/btn_claim");
    // Midnight passes while the reward popup is open, so the slot already holds a new mission when
    // the claim is confirmed.
    player.AdvanceDays(1);
    player.Seconds(1.1f);
    player.Tap("Reward/btnClaim");
    // The earned reward is still paid, 500 + 150, and the new mission must not be marked as
    // claimed.
    EXPECT_EQ(GameData().gold(), 650);
    EXPECT_FALSE(GameData().ClaimMission()[0]);
}

TEST_F(Missions, OnlyWhatCanBeDoneIsOffered) {
    Launch();
    const std::set<int> ofANewPlayer{2, 4, 7, 11, 14, 17, 47, 300, 301, 302, 304, 305, 306, 370, 372};
    EXPECT_EQ(Candidates(), ofANewPlayer);

    const auto& hats = Catalogue().ItemsOf(kHatShop);
    // Owns every hat that has a price in coins and no other.
    for (std::size_t i = 0; i < hats.size(); ++i)
        GameData().ownedHats()[i] = hats[i].Price(Currency::Coins) > 0;
    GameData().boughtSkillUpgrades()[UpgradeIndex(BonusType::None, 0)] = true;
    GameData().boughtSkillUpgrades()[UpgradeIndex(BonusType::Ninja, 0)] = true;
    // The candidates are worked out when the missions are shown, so this is needed before the new
    // state can have any effect.
    MissionManager::instance()->ShowMission();
    std::set<int> expected = ofANewPlayer;
    expected.erase(370);
    expected.insert({347, 355});
    EXPECT_EQ(Candidates(), expected);
}

TEST_F(Missions, ASavedListReplacesTheTableAndAnUnlistedIdIsDrawnAnew) {
    Launch(kShortMissions);
    // Changes the progress and the target alone. The stored text below shows that the range, the
    // wording and the reward keep their values from the table.
    MissionDataManager::Instance()->SetMission({.Id = 2, .progress = 1, .maxProgress = 9});
    MissionDataManager::Instance()->SaveMissionData();
    EXPECT_TRUE(Preferences().GetString("KEY_MS").starts_with(
        R"({"missionLst":{"mis":[{"Id":2,"Nb01Min":2,"Nb01Max":3,"QuestTypeValue":1,"progress":1,"maxProgress":9,)"
        R"("FormatText":"Eat %nb01 people","slot":0,"reward":150,"typeMission":0,"bonus":0,"typeReward":0},)"));

    player.Relaunch();
    // An id that no list contains is replaced by one for its slot, and the other two slots keep
    // theirs.
    Launch(nullptr, [](UserData& profile) { profile.CurrentMission()[1] = 9999; });
    EXPECT_EQ(MissionDataManager::Instance()->missions().size(), 3);
    EXPECT_EQ(GameData().CurrentMission(), (std::vector{2, 47, 11}));

    // Valid JSON of the wrong shape must be refused just like empty text.
    for (const char* text : {"", "[]", "{}", R"({"missionLst": {}})", R"({"missionLst": {"mis": [3]}})"}) {
        EXPECT_FALSE(MissionData::FromJson(text)) << text;
    }
}

// Lists written elsewhere, which take most of the preference file, or would be many times its bound once each
// entry is written back with all its members.
TEST_F(Missions, ASavedListKeepsTheFirstEntryOfEachIdWithinABoundAndWhatIsEarnedLaterIsKept) {
    const struct {
        std::string first;
        std::function<std::string(int)> entry;
        std::size_t room;
        std::size_t kept;  // 0 for any number
        int firstId;
        int reward;
        // A list that cannot be used is copied to KEY_MS.damaged when there is room for it.
        bool isKeptAside = false;  // as a damaged copy
    } cases[] = {
        {"", [](int) { return "{}"; }, 300'000, 1, 0, 0},
        {R"({"Id":2,"slot":0,"reward":1})", [](int) { return R"({"Id":2,"slot":0,"reward":2})"; },
         kLargestFile, 1, 2, 1},
        {"", [](int n) { return fmt::format(R"({{"Id":{}}})", n); }, kLargestFile, 0, 0, 0},
        {R"({"Id":2,"FormatText":")" + std::string(1'900'000, 'x') + R"("})",
         [](int) { return R"({"Id":47,"reward":5})"; }, kLargestFile, 1, 47, 5},
        // Unusable, for the table's list: kept aside where the file has room for it, and else given way.
        {"7", [](int) { return "{}"; }, 100'000, 0, 190, 0, true},
        {"7", [](int) { return "{}"; }, kLargestFile, 0, 190, 0, false},
    };
    Launch();
    const std::string path = player.SavePath() + "/" + std::string(PreferenceStore::kFileName);
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << test.entry(1) << " after " << test.first.substr(0, 40) << " in " << test.room);
        // The file is edited while the app is closed, and the relaunch then reads the edited text.
        player.Quit();
        nlohmann::json file = nlohmann::json::parse(ReadTextFile(path).value());
        // Emptied first, so that the size measured next is that of everything else in the file.
        file["KEY_MS"] = "";
        // The 64 spare bytes keep the whole file within its limit, which the ASSERT below
        // confirms.
        const std::size_t room = std::min(test.room, kLargestFile - file.dump(2).size() - 64);
        file["KEY_MS"] = SavedList(test.first, test.entry, room);
        const std::string text = file.dump(2) + "\n";
        ASSERT_LE(text.size(), kLargestFile);
        ASSERT_FALSE(WriteTextFile(path, text));

        player.Relaunch();
        Launch();
        const std::span<Mission> kept = MissionDataManager::Instance()->missions();
        if (test.kept) {
            EXPECT_EQ(kept.size(), test.kept);
        }
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept[0].Id, test.firstId);
        EXPECT_EQ(kept[0].reward, test.reward);
        // Copied as a number, because the span belongs to a manager that the relaunch replaces.
        const std::size_t count = kept.size();
        const int gold = GameData().gold();
        // Saves something unrelated to missions. If the list crowded the file, this gold would be
        // lost.
        const auto earn = [] {
            GameData().AddGold(1000);
            LocalPlayerProfile::Instance()->SaveCommonData(true);
        };
        earn();
        EXPECT_EQ(Preferences().GetString("KEY_MS.damaged") == file["KEY_MS"], test.isKeptAside);
        player.Quit();
        EXPECT_LT(std::filesystem::file_size(path), kLargestFile / 10);

        // Written back with all the members of each entry.
        player.Relaunch();
        Launch();
        EXPECT_EQ(MissionDataManager::Instance()->missions().size(), count);
        MissionDataManager::Instance()->SaveMissionData();
        earn();
        player.Relaunch();
        Launch();
        // Both sums of 1000 survived, one saved beside the list as it was read and one after it
        // was written back in full.
        EXPECT_EQ(GameData().gold(), gold + 2000);
        player.Quit();
        EXPECT_LT(std::filesystem::file_size(path), kLargestFile / 10);
    }
}

}  // namespace
}  // namespace gravelark
