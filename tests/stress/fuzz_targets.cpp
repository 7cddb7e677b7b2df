/*
 * Feeds one text to a part of the game's loading code and, for the played targets, lets a session
 * run on what was loaded. The table at the end pairs each reader with a maker of starting texts.
 * Text that does not parse is an ordinary outcome; what does parse is written, read again and
 * compared, or handed on to the code that uses it. Each reader builds its own player or Engine as
 * a local, and files, overrides and replies have to be in place before the loading that is to meet
 * them.
 */
#include "stress/fuzz_targets.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/classic_scenes.h"
#include "app/main_scene.h"
#include "data/config/config_tables.h"
#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/utility/times.h"
#include "frontend/meta/mission_store.h"
#include "level/level_layout.h"
#include "level/level_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/save_serializer.h"
#include "services/server/game_server_api.h"
#include "services/server/online_player_profile.h"
#include "stress/monkey.h"
#include "support/game/app_player.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

using Seeds = std::vector<std::string>;

constexpr std::string_view kPreferenceFile = PreferenceStore::kFileName;
constexpr std::string_view kStatisticsFile = LocalStatisticsTracker::identifier;
// In the input of a whole save, between those two files.
constexpr char kFileSeparator = '\f';
constexpr int kLongestJump = 3;

// The stream is a temporary, so the file is flushed and closed by the end of the statement, and a
// load right after it finds the whole text.
void PutFile(const HeadlessPlayer& player, std::string_view name, std::string_view text) {
    std::ofstream(fmt::format("{}/{}", player.SavePath(), name)) << text;
}

// What can be read is written so that it reads back the same.
template <class Record>
void ReadRecord(std::string_view text) {
    const std::optional<Record> record = Record::FromJson(text);
    if (!record) return;
    // The two written forms are compared, not the input, which may be spaced or ordered
    // differently and still be sound. The assertion returns before an empty `again` could be
    // dereferenced.
    const std::optional<Record> again = Record::FromJson(record->ToJson());
    ASSERT_TRUE(again) << record->ToJson();
    EXPECT_EQ(again->ToJson(), record->ToJson());
}

// --- Saves.

struct Save {
    std::string preferences;
    std::string statistics;
    Seeds records;
};

Save SaveOfARun() {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) {
        profile.SetGold(9000);
        profile.SetGem(90);
        profile.ownedEggs()[0] = profile.consumeObjects()[1] = 1;
        profile.SetEquipedBird0(0);
    });
    player.Seconds(2);
    player.FinishRun(12, 300);
    // Collected before Quit, while the game behind GameData is still up. The two files are read
    // after Quit, so they include what is written on the way out; a missing one throws from
    // value().
    Seeds records{GameData().commonData().ToJson(), GameData().ingameData().ToJson(),
                  MissionData::Fresh().ToJson()};
    player.Quit();
    const auto file = [&](std::string_view name) {
        return ReadTextFile(fmt::format("{}/{}", player.SavePath(), name)).value();
    };
    return {file(kPreferenceFile), file(kStatisticsFile), std::move(records)};
}

// Gives the three records by themselves and then the whole file, because ReadPreferences tries its
// text in both roles.
Seeds PreferenceSeeds() {
    Save save = SaveOfARun();
    save.records.push_back(save.preferences);
    return save.records;
}

// The text is tried as the file and as each of its records.
void ReadPreferences(const std::string& text) {
    HeadlessPlayer player;
    ReadRecord<CommonData>(text);
    ReadRecord<IngameData>(text);
    ReadRecord<MissionData>(text);

    PutFile(player, kPreferenceFile, text);
    UserData profile;
    profile.Load();
    profile.Verify();
    // Stored after Load and Verify, so what must survive the relaunch is what those two made of
    // the text, not the text itself. The local profile outlives the relaunch and serves as the
    // expected value.
    Preferences().SetString(UserData::kCommonDataKey, profile.commonData().ToJson());
    player.Relaunch();
    EXPECT_EQ(Preferences().GetString(UserData::kCommonDataKey), profile.commonData().ToJson());
}

// Empty when the layout cannot parse the text. A tree that does parse is still left for FromTree
// to judge.
std::optional<statistics::TrackingData> ReadIn(const SaveSerializer& layout, std::string_view text) {
    nlohmann::ordered_json tree;
    if (!layout.Read(text, tree)) return std::nullopt;
    return statistics::TrackingData::FromTree(tree);
}

std::string WrittenIn(const SaveSerializer& layout, const statistics::TrackingData& record) {
    nlohmann::ordered_json tree;
    record.ToTree(tree);
    return layout.Write(tree);
}

// One record in three spellings: the file as the run left it, and two conversions of it, so that
// each format has a seed that gets past its parser.
Seeds StatisticsSeeds() {
    const std::string json = SaveOfARun().statistics;
    const statistics::TrackingData record = statistics::TrackingData::FromJson(json).value();
    return {json, WrittenIn(XmlSerializer(), record), WrittenIn(BinarySerializer(), record)};
}

// The text is tried in each format, and the tracker reads it in the one that it looks like.
void ReadStatistics(const std::string& text) {
    using enum LocalStatisticsTracker::SaveFormat;
    HeadlessPlayer player;
    ReadRecord<statistics::TrackingData>(text);
    // JSON went through ReadRecord above. These two make the same round trip by hand and are
    // compared as JSON, so differences in layout do not count.
    for (const SaveSerializer* layout : {&XmlSerializer(), &BinarySerializer()}) {
        const std::optional<statistics::TrackingData> record = ReadIn(*layout, text);
        if (!record) continue;
        const std::optional<statistics::TrackingData> again = ReadIn(*layout, WrittenIn(*layout, *record));
        ASSERT_TRUE(again) << WrittenIn(*layout, *record);
        EXPECT_EQ(again->ToJson(), record->ToJson());
    }
    PutFile(player, kStatisticsFile, text);
    // Anything without a known beginning goes to the JSON reader, even empty text or a binary seed
    // that has lost its first letter.
    const LocalStatisticsTracker::SaveFormat format =
        text.starts_with('<') ? XML : (text.starts_with("GLRK") ? Binary : JSON);
    GameObject::Create("Statistics", nullptr, [format](GameObject& object) {
        object.AddComponent<LocalStatisticsTracker>().format = format;
    });
    LocalStatisticsTracker::Instance()->Load();
    using enum COLLECT_ACTION;
    // These act on the record just loaded, whose numbers may be extreme, such as the 2147483647
    // that WithAwkwardNumbers can put in.
    for (const COLLECT_ACTION action :
         {INGAME_EAT_HUMAN, INGAME_FLIP_TANK, INGAME_COLLECT_BONUS, SHOP_BUY_THEME, SHOP_UNEQUIP_HAT,
          AD_FINISH_REWARD, LUCKY_RECIEVE_REWARD}) {
        LocalStatisticsTracker::TriggerAction(action, 6, BonusType::RiderZ);
    }
}

// The added space changes the length from even to odd or back, so the two seeds between them start
// both programs in PlaySave. It follows the statistics' JSON, where white space means nothing.
Seeds WholeSaveSeeds() {
    const Save save = SaveOfARun();
    const std::string text = save.preferences + kFileSeparator + save.statistics;
    return {text, text + " "};
}

// The length of the text chooses between the game and the older menu.
void PlaySave(const std::string& text) {
    // Seeding with the hash makes the same text replay the same moves in the same build.
    Monkey monkey(text.size() % 2 == 0 ? GameProgram() : ClassicProgram(), std::hash<std::string>()(text));
    // "A\fB" writes A and B to the two files. Without a separator `end` is npos, so all the text
    // becomes preferences and no statistics file is written.
    const std::size_t end = text.find(kFileSeparator);
    PutFile(monkey.Player(), kPreferenceFile, text.substr(0, end));
    if (end != text.npos) PutFile(monkey.Player(), kStatisticsFile, text.substr(end + 1));
    monkey.FindMenu();
    monkey.PlayFor(6);
    monkey.StartRun();
    monkey.PlayFor(2);
}

// --- Levels.

Seeds LevelSeeds() {
    using namespace road;
    LevelConfig level = Level("000000001111..000000.....00003333000000",
                              {Humans(1, 3), Coins(3), Vehicle(5, 1), Pickup(9, BonusType::None, 1),
                               Bombs(15, 2), OncomingCar(16), Helicopter(17), Vehicle(26, 3)});
    level.PlacementObjects[3].Count = 100;
    level.Version = 'a';
    return {level.ToJson()};
}

// The length picks the form, so an input gets the same one each time: 17 characters give 17 % 8 =
// 1, Ninja. Both callers keep an Engine alive around this call.
std::optional<LevelConfig> DrawnLevel(const std::string& text) {
    using enum BonusType;
    const std::array forms{Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ};
    std::optional<LevelConfig> level = LevelConfig::FromJson(text);
    if (level) DrawBonusesAndVehicles(level->PlacementObjects, {forms[text.size() % forms.size()]});
    return level;
}

void ReadLevel(const std::string& text) {
    const Engine engine;
    ReadRecord<LevelConfig>(text);
    std::optional<LevelConfig> level = DrawnLevel(text);
    if (!level) return;
    SanitizeLevel(*level);
    // Merged before the ground is worked out, so that the height map includes the transition.
    level->MergeHead(GenerateTransitionGround());
    LoadGroundInfoFromHeightMap(*level, kLongestJump);
    MakePlacementsSafe(level->PlacementObjects, 30);
}

void PlayLevel(const std::string& text) {
    std::optional<LevelConfig> level;
    {
        // This Engine lasts just for the draw and is gone before RunPlayer is built, so the two
        // never overlap. The level is declared outside to outlive it.
        const Engine dice;
        level = DrawnLevel(text);
    }
    if (!level) return;
    RunPlayer player({.units = 5, .levels = {*level}, .tunnelsPassed = 12, .godMode = true});
    player.Play();
    for (int jump = 0; jump < 7; ++jump) {
        player.Jump(0.3f);
        player.Seconds(0.9f);
    }
}

// --- Tables.

Seeds TableSeeds() {
    Seeds tables;
    for (const std::string& path : ListFiles(Resources::BakedFolder() + "tables", ".csv"))
        tables.push_back(ReadTextFile(path).value());
    return tables;
}

// The text stands in for every table at once: each reader takes the columns that it knows.
void ReadTables(const std::string& text) {
    const Engine engine;
    for (const char* table :
         {"config_birds", "config_lottes", "config_market_coins", "config_market_objects",
          "config_market_upgrades", "config_quests", "config_tunnels", "config_zones", "level_versions"}) {
        Resources::Current().OverrideText(fmt::format("tables/{}.csv", table), text);
    }
    // Called for its effect alone, and after the overrides, so that the tables it loads hold the
    // text.
    DataConfigMrg::Instance();
    for (const UIZoneData& versions : LoadZoneDataConfig())
        ChooseLevelPath({.Name = "Old Town"}, &versions, 3);
}

// --- Server replies.

Seeds ReplySeeds() {
    return {R"({"success": true, "data": {"localId": "here", "onlineId": 1234}})",
            R"({"utc_datetime": "2024-03-15T12:00:00.123456+00:00", "unixtime": 1710504000})"};
}

void ReadReply(const std::string& text) {
    HeadlessPlayer player;
    // Every request gets the same text with status 200, whatever its address, so the text reaches
    // the code that reads replies.
    player.Http().respond = [&](const auto&) { return HttpResponse::Answer(200, text); };
    GameServerAPI::Instance().Init();
    GameServerAPI::Instance().StartRoutine(
        UtilityHandler::GetValueOnline("http://127.0.0.1/time", [](DateTime) {}));
    player.Frames(2);
    // No reply, however odd, may leave the player without a local id.
    EXPECT_NE(OnlinePlayerProfile::Instance().dataInfo().m_localId, "");
}

}  // namespace

// The table is static because callers keep the span. The names matter: FUZZ_TARGET is matched
// against them, and the mutator changes numbers in 90 instead of 20 percent of its calls for those
// that start with "played".
std::span<const FuzzTarget> FuzzTargets() {
    static constexpr FuzzTarget kTargets[]{
        {"preferences", ReadPreferences, PreferenceSeeds},
        {"statistics", ReadStatistics, StatisticsSeeds},
        {"level", ReadLevel, LevelSeeds},
        {"tables", ReadTables, TableSeeds},
        {"replies", ReadReply, ReplySeeds},
        {"played_save", PlaySave, WholeSaveSeeds},
        {"played_level", PlayLevel, LevelSeeds},
    };
    return kTargets;
}

// In `{"a": 17, "t": "12:30"}` just the 17 can change: 12 follows a quote, and 30 is taken for a
// time. A number at the very start, or after a line break as in the first column of a CSV row, is
// left alone too. `oneIn` must be at least 1.
std::string WithAwkwardNumbers(std::string_view text, int oneIn, RandomSource& dice) {
    constexpr std::array kNumbers{"0",     "1",          "2",          "3",          "4",    "7",
                                  "12",    "42",         "-1",         "-2",         "-100", "100",
                                  "65536", "1e30",       "-1e30",      "0.5",        "99",   "999",
                                  "1e9",   "2147483646", "2147483647", "-2147483648"};
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_not_of("-+.0123456789e", at), text.size());
        const bool startsValue = at > 0 && std::string_view(":,[ ").find(text[at - 1]) != text.npos;
        // The parts of a time of day follow a colon too, but that follows a digit.
        const bool inTime = at > 1 && text[at - 1] == ':' && text[at - 2] >= '0' && text[at - 2] <= '9';
        // The letter e belongs to the number characters for the sake of 1e9, so a word that begins
        // with it has to be ruled out here. The dice come last and are rolled for real candidates
        // alone.
        if (startsValue && !inTime && end > at && text[at] != 'e' && dice.Next() % oneIn == 0) {
            result += kNumbers[dice.Next() % kNumbers.size()];
            at = end;
        } else {
            // Moves on by one character, so a number that was spared is not tried again: the 7 of
            // 17 follows a digit, not a separator.
            result += text[at++];
        }
    }
    return result;
}

}  // namespace gravelark
