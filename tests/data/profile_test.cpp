/*
 * Checks what the player's profile stores, when it stores it and what it makes of a stored record
 * at the next start. The first call of GameData loads the profile, so a test that plants a record
 * in the preferences does so before that call. Relaunch ends the session and starts another on the
 * same save folder, which is how the tests see what really lasted. A record is JSON text held as a
 * string under its key, so reading it from the file takes two parses.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/profile/local_player_profile.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

using nlohmann::json;

// A missing key yields JSON null instead of a parse error. This reads the preferences in memory,
// not the file.
json Stored(std::string_view key) {
    return json::parse(Preferences().GetString(key, "null"));
}

TEST(Profile, TheFirstLaunchSavesExactlyTheseMembers) {
    HeadlessPlayer player;
    // Called for its effect alone: the first access creates the profile and deals the quests.
    GameData();
    player.Frames();
    EXPECT_FALSE(Preferences().HasKey("commonData"));
    const json ingame = Stored("ingameData");
    EXPECT_EQ(ingame.size(), 2);
    EXPECT_EQ(ingame["version"], 2);
    ASSERT_EQ(ingame["activeQuests"].size(), 3);
    // The size of 7 together with the seven names below rules out any further member.
    EXPECT_EQ(ingame["activeQuests"][2].size(), 7);
    for (const char* member : {"id", "level", "process", "maxProcess", "nb02", "bg", "setTypeValue"}) {
        EXPECT_TRUE(ingame["activeQuests"][2].at(member).is_number_integer()) << member;
    }

    LocalPlayerProfile::Instance()->SaveCommonData();
    player.Relaunch();
    json expected = json::parse(R"({
        "version": 2, "potion": 0, "nextPotionPercent": 0, "lotterUnlockedBackground": 0, "gold": 500, "gem": 0,
        "brain": 0, "lastHighestBrain": 0, "equipedBird0": -1, "equipedBird1": -1, "indexCurrentThemeSelect": 0,
        "indexPreThemeSelect": 0, "currentBoost": 0, "timeBoost": 0, "bgmStatus": true, "soundStatus": true,
        "selectThemes": null, "hasDoneTutorial": false, "goldBonusTimeLeft": 0.0, "curDay": 0,
        "curDayMission": 0, "indexDailyGift": 0, "isRate": false, "currentMission": [-1, -1, -1],
        "currentProcess": [-1, -1, -1], "maxProcess": [-1, -1, -1], "claimMission": [false, false, false],
        "claimBigReward": false, "currentGoldBonusStatus": 0})");
    // The fixed array lengths are spelled out here. The new vectors hold zeros or false, and only
    // the first three themes start as owned.
    expected["consumeObjects"] = expected["ownedEggs"] = std::vector<int>(32);
    expected["watchAdsTimeOfHat"] = std::vector<int>(150);
    expected["boughtSkillUpgrades"] = std::vector<bool>(128);
    expected["ownedHats"] = expected["equippedHats"] = std::vector<bool>(150);
    expected["ownedThemes"] = std::vector<bool>(100);
    for (const int free : {0, 1, 2}) expected["ownedThemes"][free] = true;
    // The diff lists each member that was added, lost or changed, so a failure names the culprits;
    // an empty list means equal.
    EXPECT_EQ(json::diff(Stored("commonData"), expected), json::array());
}

TEST(Profile, ChangesWaitForASecondOfGameTimeUnlessForced) {
    HeadlessPlayer player;
    GameData().SetGold(1);
    player.Frames();
    GameData().SetGold(2);
    // The save of gold 1 starts the wait. At 0.9 seconds the 2 is still held back, and at 1.1 it
    // has been written.
    player.Seconds(0.9f);
    EXPECT_EQ(Stored("commonData")["gold"], 1);
    player.Seconds(0.2f);
    EXPECT_EQ(Stored("commonData")["gold"], 2);

    // With the scale at 0 game time stands still, so two more seconds never complete the wait, and
    // only the forced save gets the 3 out.
    Time::SetScale(0);
    GameData().SetGold(3);
    player.Seconds(2);
    EXPECT_EQ(Stored("commonData")["gold"], 2);
    LocalPlayerProfile::Instance()->SaveCommonData(true);
    EXPECT_EQ(Stored("commonData")["gold"], 3);
}

TEST(Profile, WhatTheLastHandlerStoresOnLeavingIsOnDisk) {
    // Changes the profile inside the very callbacks of leaving. The profile has to be written
    // after such handlers have run, or 41 and 42 would be lost.
    struct LateWriter : Component {
        void OnApplicationPause(bool) override { GameData().SetTimeBoost(41); }
        void OnApplicationQuit() override { GameData().SetTimeBoost(42); }
    };
    HeadlessPlayer player;
    GameData().ownedHats()[7] = true;
    // A copy, since it is compared after the relaunch has replaced the profile.
    const auto quests = GameData().activeQuests();
    GameObject::Create("Late").AddComponent<LateWriter>();
    player.Frames();
    // Stops the timed save, so what reaches the disk can only come from pausing and quitting.
    Time::SetScale(0);

    player.Pause();
    // Reads the file itself, because the preferences in memory would show 41 even if nothing had
    // been written.
    const json file = json::parse(ReadTextFile(player.SavePath() + "/preferences.json").value());
    EXPECT_EQ(json::parse(file.at("commonData").get<std::string>())["timeBoost"], 41);

    player.Relaunch();
    EXPECT_EQ(GameData().TimeBoost(), 42);
    EXPECT_TRUE(GameData().ownedHats()[7]);
    EXPECT_EQ(GameData().activeQuests(), quests);
}

TEST(Profile, AnUnusableRecordIsKeptAndCostsNoOther) {
    // In turn: JSON cut short, a root that is no object, a member of the wrong type, and another
    // version number.
    for (const char* text : {"{\"gold\": 7", "[7]", R"({"gold": "7"})", R"({"version": 1, "gold": 7})"}) {
        SCOPED_TRACE(text);
        HeadlessPlayer player;
        Preferences().SetString("commonData", text);
        Preferences().SetString("ingameData", R"({"version": 2, "activeQuests": [{"id": 9999}, {}, {}]})");
        GameData().AddGold(1);
        player.Relaunch();

        // 501 is the starting 500 plus the 1 added, so nothing of the stored 7 was taken over. The
        // quests are a record of their own and survive, and the unusable text is kept word for
        // word under a second key.
        EXPECT_EQ(GameData().gold(), 501);
        EXPECT_EQ(GameData().activeQuests()[0]->id, 9999);
        EXPECT_EQ(Preferences().GetString("commonData.damaged"), text);
    }
}

TEST(Profile, LoadingRepairsArraysAndBirdsAndBalancesNeverWrap) {
    HeadlessPlayer player;
    // Each member breaks one expectation: 200 hats are cut to 150, two consumables are filled up
    // to 32, the free theme 0 is owned again, and bird 5, of which there is no egg, is taken out
    // of its slot. The unknown member does no harm.
    const json saved{{"version", 2},
                     {"gold", 2'147'483'600},
                     {"unknown", 1},
                     {"ownedHats", std::vector<bool>(200, true)},
                     {"consumeObjects", {4, 5}},
                     {"ownedThemes", {false}},
                     {"equipedBird0", 40},
                     {"equipedBird1", 5}};
    Preferences().SetString("commonData", saved.dump());
    UserData& data = GameData();

    EXPECT_EQ(data.ownedHats(), std::vector<bool>(150, true));
    EXPECT_EQ(data.consumeObjects().size(), 32);
    EXPECT_EQ(data.consumeObjects()[1], 5);
    EXPECT_TRUE(data.ownThemes()[0]);
    EXPECT_EQ(data.equipedBird0(), 40);
    // Bird 40 stays equipped but counts as level 0, so a caller has to go by the level and not by
    // the stored id.
    EXPECT_EQ(data.FilterEquipedBirdLevel(40), 0);
    EXPECT_EQ(data.equipedBird1(), -1);

    // Eggs alone give no level: bird 5 yields 0 until it is equipped, and then 3 for its five
    // eggs.
    data.ownedEggs()[5] = 5;
    EXPECT_EQ(data.FilterEquipedBirdLevel(5), 0);
    data.SetEquipedBird1(5);
    EXPECT_EQ(data.FilterEquipedBirdLevel(5), 3);
    EXPECT_EQ(data.GetBestOwnedEgg(), 5);

    // 2,147,483,600 + 100 would pass the largest int by 53, so the balance stops at 2,147,483,647.
    data.AddGold(100);
    EXPECT_EQ(data.gold(), 2'147'483'647);
}

TEST(Profile, ARecordThatAloneFillsTheFileIsCutToItsSizesAndWhatIsEarnedLaterIsKept) {
    HeadlessPlayer player;
    // The session must be over before the file is written by hand, or its own save could replace
    // that file.
    player.Quit();
    const std::string path = player.SavePath() + "/" + std::string(PreferenceStore::kFileName);
    json common{{"version", 2}, {"gold", 777}, {"hasDoneTutorial", true}, {"selectThemes", json::array()}};
    // Captures by reference, so each call gives the file for the current state of common: first
    // with an empty theme list, later with the full one.
    const auto file = [&common] { return json{{"commonData", common.dump()}}.dump(2) + "\n"; };
    // Each entry takes the five bytes of "true,", so the room left divided by 5 is the number that
    // fits. The last entry has no comma, which keeps the file just under the limit.
    const std::size_t themes = (kLargestFile - file().size()) / std::string_view("true,").size();
    common["selectThemes"] = std::vector<bool>(themes, true);
    ASSERT_LE(file().size(), kLargestFile);
    ASSERT_GT(file().size(), kLargestFile - 200);
    // The result is false when the write succeeds.
    ASSERT_FALSE(WriteTextFile(path, file()));

    player.Relaunch();
    EXPECT_EQ(GameData().gold(), 777);
    GameData().AddGold(1000);
    LocalPlayerProfile::Instance()->SaveCommonData(true);
    player.Relaunch();
    // 777 + 1000. The gold earned later is lost if the oversized record goes back into the file
    // uncut, which the size check at the end guards against.
    EXPECT_EQ(GameData().gold(), 1777);
    EXPECT_TRUE(GameData().HasDoneTutorial());
    ASSERT_TRUE(GameData().selectThemes());
    EXPECT_EQ(GameData().selectThemes()->size(), 100);
    EXPECT_EQ(std::ranges::count(*GameData().selectThemes(), true), 100);
    player.Quit();
    EXPECT_LT(std::filesystem::file_size(path), kLargestFile / 10);
}

}  // namespace
}  // namespace gravelark
