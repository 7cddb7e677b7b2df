/*
 * Checks the statistics tracker through its save file and its counters: what an action raises,
 * when counts are reset, and what becomes of a file that is whole, damaged, too large or in
 * another format. A HeadlessPlayer supplies the save folder, the clock and the relaunches, so it
 * is made before the tracker. The usual course is to write a file, wake the tracker, call Load and
 * compare its record with the expected one as JSON. Saves pass through the SaveFolder, so a
 * written file is read back after a Flush, Relaunch or Quit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/clients/deployment.h"
#include "platform/scene/game_object.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/save_serializer.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

using nlohmann::json;
using enum COLLECT_ACTION;
using SaveFormat = LocalStatisticsTracker::SaveFormat;

// Tests ask for the tracker again after a Relaunch instead of keeping a reference from the earlier
// run.
LocalStatisticsTracker& Tracker() {
    return *LocalStatisticsTracker::Instance();
}

// The name has no extension in whichever format the tracker writes; a rejected file is looked for
// under the same name with ".damaged" added.
std::string FilePath(const HeadlessPlayer& player) {
    return player.SavePath() + "/LocalStatisticsTracker";
}

// The tracker as a scene would hold it, its fields set before it wakes.
LocalStatisticsTracker& TrackerWith(const std::function<void(LocalStatisticsTracker&)>& set) {
    // A format set on the returned reference could come after the file has been read: one test
    // below finds the saved record there without calling Load.
    GameObject::Create("Statistics", nullptr,
                       [&set](GameObject& object) { set(object.AddComponent<LocalStatisticsTracker>()); });
    return Tracker();
}

LocalStatisticsTracker& TrackerIn(SaveFormat format) {
    return TrackerWith([format](LocalStatisticsTracker& tracker) { tracker.format = format; });
}

// Every number differs from a fresh record's and from the others, and every list ends with the lowest int.
statistics::TrackingData EveryMemberSet() {
    // Starting from the fresh record's own JSON means that a number added to the record is covered
    // with no change here.
    json tree = json::parse(statistics::TrackingData().ToJson());
    int next = 0;
    const std::function<void(json&)> set = [&](json& value) {
        for (json& inner : value) {
            if (inner.is_structured()) {
                set(inner);
            } else if (inner.is_number()) {
                ++next;
                // The sign alternates with the count, so the numbers run -1, 2, -3, 4 and both
                // signs have to survive a save.
                inner = next % 2 == 0 ? next : -next;
            }
        }
        // Runs after the loop, so it replaces the number that the last entry was just given.
        if (value.is_array()) value.back() = std::numeric_limits<int>::min();
    };
    set(tree);
    // The walk skips strings, so the date is set by hand: a leap day with seven fractional digits
    // and the Z of universal time.
    tree["playerData"]["lastPlayTime"] = "2024-02-29T23:59:59.1234567Z";
    return statistics::TrackingData::FromJson(tree.dump()).value();
}

// The file as the tracker writes it in that format.
std::string FileIn(SaveFormat format) {
    // A player of its own: callers take the text first and make their player afterwards, so the
    // two do not overlap.
    HeadlessPlayer player;
    TrackerIn(format).trackingData() = EveryMemberSet();
    Tracker().Save();
    Outside<SaveFolder>().Flush();
    return ReadTextFile(FilePath(player)).value();
}

// The daily missions that stand at 1.
std::set<int> AdvancedMissions() {
    std::set<int> advanced;
    for (int id = 0; id < 400; ++id) {
        // A mission's count may stand in the day's saved record or in the session's, so the larger
        // is taken. Exactly 1 is asked for: a mission raised twice drops out of the set just like
        // one that was not raised.
        const int day = Tracker().trackingData().dialyMissionData.Progress(id);
        if (std::max(day, Tracker().sessionData().Progress(id)) == 1) advanced.insert(id);
    }
    return advanced;
}

// With no file present, Load writes a fresh record without a call to Save. The play count in that
// file is 0, while the record in memory stands at 1 after a first Load, as the test of unreadable
// files checks.
TEST(Statistics, TheFirstLoadWritesExactlyTheseMembers) {
    HeadlessPlayer player;
    bool remindersEnabled = false;
    Tracker().Load([&] { remindersEnabled = true; });
    Outside<SaveFolder>().Flush();

    json expected = json::parse(R"({
        "playerData": {"numberOfPlayTime": 0, "lastPlayTime": "0001-01-01T00:00:00.0000000", "numberOfRound": 0},
        "shopData": {"amountConsumeGold": 0, "amountConsumeToken": 0, "numberOfBoughtUpgarade": 0,
                     "numberOfBoughtHat": 0, "numberOfEquippedHat": 0, "numberOfBoughtTheme": 0},
        "ingameData": {"numberOfReviveTime": 0, "numberOfHumanCollect": 0, "numberOfVehicleDestroy": 0,
                       "numberOfMovingCarDestroy": 0, "numberOfBonusCollect": 0, "numberOfCoinsCollect": 0},
        "luckySpinData": {"numberOfSpinTime": 0, "amoutRecieveGift": [0, 0, 0, 0, 0, 0, 0]},
        "adsData": {"watchIntersialAdsTime": 0, "watchRewardAdsTime": 0, "finishRewardAdsTime": 0},
        "dialyMissionData": {"collectOnDateOfYear": 75, "collectBonusTime": 0, "buyHatTime": 0,
                             "buyHatUsingCoinTime": 0, "buyHatUsingTokenTime": 0, "buyHatUsingAdsTime": 0,
                             "upgradeMonsterTime": 0}})");
    // Eleven zeros, since the vector's elements are value-initialised. In the table of actions
    // below, Balloons raises entry 6 of this list.
    expected["ingameData"]["numberApperBonusTime"] = std::vector<int>(11);
    for (const char* list : {"eatHumanTime", "flipVehicleTime", "flipCarTime", "flipBusTime", "flipTankTime",
                             "collectCoinTime", "destroyBom"}) {
        expected["dialyMissionData"][list] = std::vector<int>(11);
    }
    // An empty patch means equal. On failure it names the differing paths, and it reports a member
    // too many as well as one missing, which makes the check exact.
    EXPECT_EQ(json::diff(json::parse(ReadTextFile(FilePath(player)).value()), expected), json::array());
    EXPECT_TRUE(remindersEnabled);
}

TEST(Statistics, EachActionRaisesItsCountersAndItsMissions) {
    // One row of the table: an action as it is triggered, and what is expected to differ from a
    // fresh record afterwards. An empty map or set claims that nothing moved.
    struct Case {
        COLLECT_ACTION action;
        LocalStatisticsTracker::Value value;
        BonusType actor;
        std::map<std::string, json> lifetime;  // what changed, by its path within its section
        std::set<int> missions;
    };
    using enum BonusType;
    // The actor decides which extra missions move: a car flipped by Tsunami adds 322 and 330 to
    // the four that a plain vehicle raises. A purchase by coin without an amount counts nothing,
    // not even the hat, and SHOP_BUY_HAT leaves the counting to the actions that name the means of
    // payment. Gift 6 is the last of seven, so 7 lies outside the list and is dropped. Bombs raise
    // missions but no lifetime counter, and unequipping takes its counter below zero.
    const Case cases[] = {
        {INGAME_EAT_HUMAN, {}, GiantZ, {{"numberOfHumanCollect", 1}}, {2, 340, 348}},
        {INGAME_EAT_HUMAN, {}, Random, {{"numberOfHumanCollect", 1}}, {}},
        {INGAME_FLIP_VEHICLE, {}, None, {{"numberOfVehicleDestroy", 1}}, {7, 300, 301, 302}},
        {INGAME_FLIP_CAR, {}, Tsunami, {{"numberOfVehicleDestroy", 1}}, {7, 300, 301, 302, 322, 330}},
        {INGAME_FLIP_BUS, {}, RiderZ, {{"numberOfVehicleDestroy", 1}}, {7, 300, 14, 303, 329, 337}},
        {INGAME_FLIP_TANK, {}, Dragon, {{"numberOfVehicleDestroy", 1}}, {7, 300, 304, 325, 333}},
        {INGAME_COLLECT_BONUS,
         {},
         Balloons,
         {{"numberOfBonusCollect", 1}, {"numberApperBonusTime/6", 1}},
         {4, 17}},
        {INGAME_COLLECT_COIN, {}, GoldZ, {{"numberOfCoinsCollect", 1}}, {11, 47, 207, 367}},
        {INGAME_COLLECT_COIN, {}, Balloons, {{"numberOfCoinsCollect", 1}}, {11, 47, 359, 366}},
        {INGAME_DESTROY_BOMB, {}, Quarterback, {}, {305, 306, 16, 318}},
        {INGAME_DESTROY_BOMB, {}, Ninja, {}, {305, 306, 308, 315}},
        {INGAME_REBORN, {}, None, {{"numberOfReviveTime", 1}}, {}},
        {SHOP_BUY_HAT, {}, None, {}, {}},
        {SHOP_BUY_HAT_USING_COIN,
         300,
         None,
         {{"numberOfBoughtHat", 1}, {"amountConsumeGold", 300}},
         {369, 370}},
        {SHOP_BUY_HAT_USING_COIN, {}, None, {}, {}},
        {SHOP_BUY_HAT_USING_TOKEN,
         9,
         None,
         {{"numberOfBoughtHat", 1}, {"amountConsumeToken", 9}},
         {369, 371}},
        {SHOP_BUY_HAT_USING_ADS, {}, None, {{"numberOfBoughtHat", 1}}, {369, 372}},
        {SHOP_EQUIP_HAT, {}, None, {{"numberOfEquippedHat", 1}}, {}},
        {SHOP_UNEQUIP_HAT, {}, None, {{"numberOfEquippedHat", -1}}, {}},
        {SHOP_UPGRADE_MONSTER, {}, None, {{"numberOfBoughtUpgarade", 1}}, {373}},
        {SHOP_BUY_THEME, 20, None, {{"numberOfBoughtTheme", 1}, {"amountConsumeToken", 20}}, {}},
        {AD_WATCH_INTERSIAL, {}, None, {{"watchIntersialAdsTime", 1}}, {}},
        {AD_WATCH_REWARD, {}, None, {{"watchRewardAdsTime", 1}}, {}},
        {AD_FINISH_REWARD, {}, None, {{"finishRewardAdsTime", 1}}, {}},
        {LUCKY_SPIN_WHEEL, {}, None, {{"numberOfSpinTime", 1}}, {}},
        {LUCKY_RECIEVE_REWARD, 6, None, {{"amoutRecieveGift/6", 1}}, {}},
        {LUCKY_RECIEVE_REWARD, 7, None, {}, {}},
        {PLAYER_PLAY_GAME,
         DateTime::Utc(2024, 1, 2),
         None,
         {{"lastPlayTime", "2024-01-02T00:00:00.0000000Z"}},
         {}},
        {LIMIT_AD_ACTION, {}, None, {}, {}},
    };

    HeadlessPlayer player;
    Tracker().Load();
    const json fresh = json::parse(statistics::TrackingData().ToJson());
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        // The saved record and the session are both cleared before the action. Left standing,
        // counts from earlier rows would reach 2 and more, and AdvancedMissions would no longer
        // report them.
        Tracker().trackingData() = {};
        Tracker().sessionData().ResetSession();
        LocalStatisticsTracker::TriggerAction(each.action, each.value, each.actor);

        std::map<std::string, json> changed;
        for (const json& change : json::diff(fresh, json::parse(Tracker().trackingData().ToJson()))) {
            const std::string path = change["path"];
            // Cuts the section off. The search starts at 1 to pass the leading slash, so
            // "/ingameData/numberApperBonusTime/6" becomes "numberApperBonusTime/6". The daily
            // section is left out because AdvancedMissions looks at it.
            if (!path.starts_with("/dialy")) changed[path.substr(path.find('/', 1) + 1)] = change["value"];
        }
        EXPECT_EQ(changed, each.lifetime);
        EXPECT_EQ(AdvancedMissions(), each.missions);
    }
}

TEST(Statistics, TheDaysCountersLastUntilUniversalMidnightAndTheRunsUntilQuit) {
    HeadlessPlayer player;
    Tracker().Load();
    LocalStatisticsTracker::TriggerAction(INGAME_COLLECT_COIN);
    // Missions stop counting here but the lifetime counter goes on. The second coin brings
    // numberOfCoinsCollect to 2 and leaves mission 11 at 1; counted there too, it would push 11
    // out of the set.
    Tracker().RequestCollectDataForMission(false);
    LocalStatisticsTracker::TriggerAction(INGAME_COLLECT_COIN);
    player.Relaunch();
    Tracker().Load();
    // The table lists 47 beside 11 for a coin. After the relaunch 11 is still there, read from the
    // day's saved record, while the session's counts are gone.
    EXPECT_EQ(AdvancedMissions(), std::set{11});

    // Half a day is enough to cross midnight in universal time, so the day's counters go without
    // 24 hours having passed.
    player.AdvanceDays(0.5);
    player.Relaunch();
    Tracker().Load();
    EXPECT_EQ(AdvancedMissions(), std::set<int>());
    EXPECT_EQ(Tracker().trackingData().ingameData.numberOfCoinsCollect, 2);
    // One for each Load in this test.
    EXPECT_EQ(Tracker().trackingData().playerData.numberOfPlayTime, 3);
}

TEST(Statistics, ADamagedFileIsKeptAndShortListsAreHarmless) {
    HeadlessPlayer player;
    // The result of WriteTextFile converts to true on failure, hence ASSERT_FALSE. The text is
    // valid JSON of the wrong shape, a number where a section's object belongs, so parsing alone
    // does not reject it.
    ASSERT_FALSE(WriteTextFile(FilePath(player), "{\"playerData\": 3}"));
    Tracker().Load();
    player.Relaunch();
    EXPECT_EQ(ReadTextFile(FilePath(player) + ".damaged"), "{\"playerData\": 3}");

    // The 75 matches the day on the player's clock, which keeps Load from clearing the daily
    // counts. The list has two entries instead of eleven, and the first already holds the largest
    // int.
    ASSERT_FALSE(
        WriteTextFile(FilePath(player),
                      R"({"dialyMissionData": {"collectOnDateOfYear": 75, "destroyBom": [2147483647, 5]}})"));
    Tracker().Load();
    LocalStatisticsTracker::TriggerAction(INGAME_DESTROY_BOMB, BonusType::None);
    LocalStatisticsTracker::TriggerAction(INGAME_DESTROY_BOMB, BonusType::RiderZ);
    // One more bomb must leave the count at its maximum, because adding 1 would overflow an int.
    EXPECT_EQ(Tracker().trackingData().dialyMissionData.Progress(305), 2'147'483'647);
    EXPECT_EQ(Tracker().trackingData().dialyMissionData.Progress(313), 0);
}

TEST(Statistics, EachFormatKeepsTheWholeRecordInAFileOfItsOwnKind) {
    // The table below keeps string_views into this text, so it must stay alive through the loop.
    const std::string shipped = EveryMemberSet().ToJson();
    const struct {
        SaveFormat format;
        std::string_view begins;
    } cases[] = {
        {SaveFormat::XML, "<?xml"},
        {SaveFormat::JSON, shipped},
        {SaveFormat::Binary, "GLRK"},
        {SaveFormat(7), shipped},  // the store's default
    };
    for (const auto& [format, begins] : cases) {
        SCOPED_TRACE(testing::Message() << "format " << int(format));
        const std::string file = FileIn(format);
        EXPECT_TRUE(file.starts_with(begins));
        HeadlessPlayer player;
        ASSERT_FALSE(WriteTextFile(FilePath(player), file));
        // No Load here: it would raise numberOfPlayTime, and the two texts would differ.
        EXPECT_EQ(TrackerIn(format).trackingData().ToJson(), shipped);
    }
    // Guards the comparisons above, which would also hold between two texts that both lacked the
    // member.
    ASSERT_NE(shipped.find(R"("numberOfRound":)"), shipped.npos);
}

TEST(Statistics, AFileThatItsFormatCannotReadIsSetAsideForAFreshRecord) {
    using enum SaveFormat;
    // Three ways to make a file unreadable: half of it lost, a stray character after a complete
    // text, and a complete text given to a tracker set to another format.
    const auto cut = [](std::string text) { return text.substr(0, text.size() / 2); };
    const auto whole = [](std::string text) { return text; };
    const auto strayed = [](std::string text) { return text + '~'; };
    const struct {
        SaveFormat written;
        std::function<std::string(std::string)> damage;
        SaveFormat read;
    } cases[] = {
        {XML, cut, XML},       {JSON, cut, JSON},         {Binary, cut, Binary}, {XML, strayed, XML},
        {JSON, strayed, JSON}, {Binary, strayed, Binary}, {XML, whole, JSON},    {XML, whole, Binary},
        {JSON, whole, XML},    {JSON, whole, Binary},     {Binary, whole, XML},  {Binary, whole, JSON},
    };
    for (const auto& [written, damage, read] : cases) {
        SCOPED_TRACE(testing::Message() << "written " << int(written) << ", read " << int(read));
        const std::string damaged = damage(FileIn(written));
        HeadlessPlayer player;
        ASSERT_FALSE(WriteTextFile(FilePath(player), damaged));
        TrackerIn(read).Load();
        // A fresh record starts at 0 and Load adds 1. EveryMemberSet leaves no number at 0, so the
        // zero gold below shows that nothing of the rejected file came through.
        EXPECT_EQ(Tracker().trackingData().playerData.numberOfPlayTime, 1);
        EXPECT_EQ(Tracker().trackingData().shopData.amountConsumeGold, 0);
        player.Relaunch();
        EXPECT_EQ(ReadTextFile(FilePath(player) + ".damaged"), damaged);
        // The format is set again for the new run. Without a Load, the tracker finds the
        // replacement record already stamped with the day.
        EXPECT_EQ(TrackerIn(read).trackingData().dialyMissionData.collectOnDateOfYear, 75);
    }
}

TEST(Statistics, AFileFarLargerThanAnyThatTheGameWritesIsSetAsideUnreadAndCostsNoGold) {
    using enum SaveFormat;
    const std::pair<SaveFormat, const SaveSerializer*> layouts[] = {
        {XML, &XmlSerializer()}, {JSON, &JsonSerializer()}, {Binary, &BinarySerializer()}};
    const std::string whole = EveryMemberSet().ToJson();
    for (const auto& [format, serializer] : layouts) {
        // The whole record, which would read well, lengthened by a member that it does not know.
        const auto lengthened = [&serializer, &whole](std::size_t length) {
            // The ordered type keeps the members in their written order, where plain json would
            // sort them by name.
            auto tree = nlohmann::ordered_json::parse(whole);
            tree["padding"] = "";
            // The room left once an empty padding is written. Filling it may overshoot where a
            // longer string needs a longer length prefix: with 1,000 bytes when empty and 5,000
            // wanted, 4,000 of padding could give 5,001, and the correction brings it to 3,999.
            std::size_t padding = length - serializer->Write(tree).size();
            tree["padding"] = std::string(padding, 'x');
            padding -= serializer->Write(tree).size() - length;  // for a longer length prefix
            tree["padding"] = std::string(padding, 'x');
            return serializer->Write(tree);
        };
        for (const std::size_t length : {kLargestFile, kLargestFile + 1}) {
            SCOPED_TRACE(testing::Message() << "format " << int(format) << ", " << length << " bytes");
            const std::string file = lengthened(length);
            ASSERT_EQ(file.size(), length);
            HeadlessPlayer player;
            GameData().SetGold(1234);
            // The relaunch puts the gold on disk before the large file appears beside it.
            player.Relaunch();
            ASSERT_FALSE(WriteTextFile(FilePath(player), file));

            const bool isWithin = length <= kLargestFile;
            // The unknown padding is ignored, so a file at the limit gives back the whole record,
            // while one byte more must not.
            EXPECT_EQ(TrackerIn(format).trackingData().ToJson() == whole, isWithin);
            player.Relaunch();
            EXPECT_EQ(GameData().gold(), 1234);
            std::error_code error;
            // For a missing file this overload returns the largest possible value, which does not
            // equal length, so one comparison covers both the presence and the full size of the
            // set-aside file.
            EXPECT_EQ(std::filesystem::file_size(FilePath(player) + ".damaged", error) == length, !isWithin);
        }
    }
}

// The file is filled by one list, of counts each written "1e9" and written back in ten digits.
TEST(Statistics, AListThatFillsTheFileIsCutToItsLengthAndWhatIsCountedLaterIsKept) {
    const struct {
        const char* list;
        std::size_t length;
    } cases[] = {
        {"/luckySpinData/amoutRecieveGift", 7}, {"/ingameData/numberApperBonusTime", 11},
        {"/dialyMissionData/eatHumanTime", 11}, {"/dialyMissionData/flipVehicleTime", 11},
        {"/dialyMissionData/flipCarTime", 11},  {"/dialyMissionData/flipBusTime", 11},
        {"/dialyMissionData/flipTankTime", 11}, {"/dialyMissionData/collectCoinTime", 11},
        {"/dialyMissionData/destroyBom", 11},
    };
    for (const auto& [list, length] : cases) {
        SCOPED_TRACE(list);
        const json::json_pointer pointer(list);
        json record = json::parse(statistics::TrackingData().ToJson());
        // Load adds 1 to this, and again after the relaunch, so 7 at the end shows that the second
        // file was read and not replaced.
        record["playerData"]["numberOfPlayTime"] = 5;
        record["dialyMissionData"]["collectOnDateOfYear"] = 75;
        // A placeholder that is replaced in the text below, so the long list need not be built as
        // a JSON tree.
        record[pointer] = "counts";
        std::string file = record.dump();
        // The loop stops when four more bytes would pass the limit. Dropping the placeholder's 8
        // characters and adding the bracket then takes off 7, so the file ends 7 to 10 bytes short
        // of kLargestFile.
        std::string written = "[1e9";
        while (file.size() + written.size() + 4 <= kLargestFile) written += ",1e9";
        file.replace(file.find(R"("counts")"), 8, written + "]");
        ASSERT_LE(file.size(), kLargestFile);
        ASSERT_GT(file.size(), kLargestFile - 16);

        HeadlessPlayer player;
        ASSERT_FALSE(WriteTextFile(FilePath(player), file));
        Tracker().Load();
        const json counts = json::parse(Tracker().trackingData().ToJson())[pointer];
        // Kept whole, the list would grow from four bytes an entry to eleven when written back,
        // about 2.75 times the limit, and the next launch would set the file aside.
        EXPECT_EQ(counts.size(), length);
        EXPECT_EQ(counts.front(), 1'000'000'000);
        Tracker().Save();
        player.Relaunch();
        Tracker().Load();
        EXPECT_EQ(Tracker().trackingData().playerData.numberOfPlayTime, 7);
        EXPECT_FALSE(ReadTextFile(FilePath(player) + ".damaged"));
    }
}

TEST(Statistics, EncodingWithoutAnEncoderNeitherWritesNorSetsTheFileAside) {
    HeadlessPlayer player;
    Deployment() = DeploymentSettings(R"({"saveGameStore": {"password": "from the deployment"}})");
    // An existing file makes both mistakes visible: a save would change these two bytes, and a
    // rejection would move them to the ".damaged" name.
    ASSERT_FALSE(WriteTextFile(FilePath(player), "{}"));
    TrackerWith([](LocalStatisticsTracker& tracker) { tracker.encode = true; });
    EXPECT_EQ(Tracker().encodePassword, "from the deployment");

    EXPECT_THROW(Tracker().Load(), std::logic_error);
    EXPECT_THROW(Tracker().Save(), std::logic_error);
    // Quitting gives a save on exit its chance to run before the file is compared.
    player.Quit();
    EXPECT_EQ(ReadTextFile(FilePath(player)), "{}");
    EXPECT_FALSE(ReadTextFile(FilePath(player) + ".damaged"));
}

}  // namespace
}  // namespace gravelark
