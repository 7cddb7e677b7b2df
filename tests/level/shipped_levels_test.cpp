// The level files and version tables that are packed with the game, and how hard and how generous they are.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <map>
#include <ranges>
#include <set>

#include "data/checked.h"
#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "data/profile/local_player_profile.h"
#include "level/itinerary.h"
#include "level/level_loader.h"
#include "platform/clients/product_catalogue.h"
#include "platform/scene/resources.h"
#include "run/core/run.h"
#include "run/objects/human_object.h"
#include "run/objects/vehicle_object.h"
#include "support/game/bot.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSampleOnly = true;
#else
constexpr bool kSampleOnly = false;
#endif

constexpr int kThemes = 6;
constexpr int kFreeThemes = 3;
constexpr int kTunnelsToTopSpeedAndRound = 22;

// One way to come to a level.
struct Meeting {
    std::vector<bool> ownThemes;
    int tunnel;
};

struct ShippedLevel {
    LevelConfig level;
    std::map<float, Meeting> bySpeed;
};

// Every set of themes that a player can own.
std::vector<std::vector<bool>> OwnableThemes() {
    std::vector<std::vector<bool>> sets;
    for (int bought = 0; bought < 1 << (kThemes - kFreeThemes); ++bought) {
        std::vector<bool>& owned = sets.emplace_back(kFreeThemes, true);
        for (int theme = 0; theme < kThemes - kFreeThemes; ++theme) owned.push_back(bought >> theme & 1);
    }
    return sets;
}

// By path: all that the game's own choice comes up with.
std::map<std::string, ShippedLevel> LevelsThatCanBeMet() {
    constexpr int kDraws = 100;
    HeadlessPlayer player;
    const std::vector<UIZoneData> versions = LoadZoneDataConfig();
    std::map<std::string, ShippedLevel> met;
    for (const std::vector<bool>& owned : OwnableThemes()) {
        Itinerary itinerary;
        itinerary.SelectZones(owned, false);
        for (int tunnel = 0; tunnel < kTunnelsToTopSpeedAndRound; ++tunnel) {
            const int position = tunnel == 0 ? 0 : itinerary.ZonePosition(tunnel);
            const ZoneParam& zone = DataConfigMrg::Instance()->zoneParams().at(itinerary.ThemeAt(position));
            std::set<std::string> paths;
            for (int draw = 0; draw < kDraws; ++draw)
                paths.insert(ChooseLevelPath(zone, &versions.at(position), itinerary.TunnelKey(tunnel)));
            EXPECT_GE(paths.size(), 2) << *paths.begin();
            for (const std::string& path : paths)
                met[path].bySpeed.try_emplace(std::round(itinerary.Speed(tunnel) * 100), owned, tunnel);
        }
    }
    for (auto& [path, shipped] : met) {
        const std::optional<LevelConfig> level = DataConfigMrg::LoadRawLevelConfig(path);
        EXPECT_TRUE(level) << path;
        shipped.level = level.value_or(LevelConfig());
    }
    return met;
}

TEST(ShippedLevels, EveryTunnelFindsFilesOfItsOwnDifficultyAndEveryFileIsMet) {
    const auto met = LevelsThatCanBeMet();
    const std::filesystem::directory_iterator files(Resources::BakedFolder() + "levels");
    EXPECT_EQ(std::distance(begin(files), end(files)), met.size());

    HeadlessPlayer player;
    for (const auto& [path, shipped] : met) {
        const LevelConfig& level = shipped.level;
        // The map editor would save it unchanged, and under the same name.
        EXPECT_EQ(Resources::Current().LoadText(path + ".json"), level.ToJson()) << path;
        EXPECT_EQ(path,
                  LevelResourcePath(DataConfigMrg::Instance()->zoneParams().at(level.ZoneIdx).GetIdName(),
                                    level.TunnelIdx, std::string(1, static_cast<char>(level.Version))));
        // A key that the table lacks would bring the hardest level at a low speed.
        EXPECT_LT(shipped.bySpeed.rbegin()->first - shipped.bySpeed.begin()->first, 50) << path;
    }
}

TEST(ShippedLevels, TheEditorKnowsWhichFilesTheRunsDraw) {
    std::set<std::string> met;
    for (const auto& [path, shipped] : LevelsThatCanBeMet()) met.insert(path);

    HeadlessPlayer player;
    const std::vector<UIZoneData> tables = LoadZoneDataConfig();
    const std::vector<ZoneParam>& zones = DataConfigMrg::Instance()->zoneParams();
    std::set<std::string> drawn;
    for (int theme = 0; theme < std::ssize(zones); ++theme) {
        for (const int key : KeysDrawn(theme, tables)) {
            for (const std::string& version : VersionsDrawn(theme, key, tables))
                drawn.insert(LevelResourcePath(zones[theme].GetIdName(), key, version));
        }
    }
    EXPECT_EQ(drawn, met);
}

// As docs/run.md says: a file for a key that the zone's position meets, and its version in the table.
TEST(ShippedLevels, ALevelAddedAsTheDocumentsSayIsPlayed) {
    constexpr int kPeople = 7;
    constexpr int kHarbour = 1;
    // Without bought themes Harbour has position 1, which meets the keys 3, 9, 15 and so on, at the tunnels
    // 1, 3, 5 and so on. The first of them past the table's makes a new row.
    int key = 3;
    {
        HeadlessPlayer shipped;
        const std::vector<UIZoneData> tables = LoadZoneDataConfig();
        for (const auto& [listed, versions] : tables.at(kHarbour).tunnelConfig) {
            while (key <= std::stoi(listed)) key += 6;
        }
    }
    const std::string file = fmt::format("levels/harbour_{}_a.json", key);
    const auto addLevel = [&](Resources& packed) {
        packed.OverrideText(
            "tables/level_versions.csv",
            packed.LoadText("tables/level_versions.csv").value() + fmt::format("{},{},a\n", kHarbour, key));
        packed.OverrideText(file, road::Level(road::Flat(40), {road::Humans(8, kPeople)}).ToJson());
    };
    RunPlayer player({.levels = {}, .tunnelsPassed = key / 3, .packed = addLevel});
    EXPECT_EQ(VersionsDrawn(kHarbour, key, LoadZoneDataConfig()), std::set<std::string>{"a"});
    player.PlayAndSettle();
    EXPECT_TRUE(player.Until([&] { return RunPlayer::Active<HumanObject>().size() == kPeople; })) << file;
}

// What a run makes of a vehicle of some kind in a level file, its fifth field.
struct VehicleInPlay {
    int toFlip = 0;  // units, for the hardest of the car ids that it may be drawn as
    int riders = std::numeric_limits<int>::max();  // the fewest of them
};
using VehicleKinds = std::array<VehicleInPlay, ToInt(VehicleType::COUNT)>;

// By kind, as a run draws its car ids. A run draws a kind past VehicleType's as a dust bin, but a shipped
// file must not hold one.
VehicleKinds VehiclesInPlay() {
    constexpr int kDraws = 100;
    HeadlessPlayer dice;
    VehicleKinds kinds;
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        for (int draw = 0; draw < kDraws; ++draw) {
            const int carId = VehicleTypeToId(kind);
            const int toFlip = GameDefines::VEHICLE_MAXS.at(ToInt(VehicleKindOf(carId)));
            const auto riders = static_cast<int>(GameDefines::VEHICLE_PEOPLE_SIT_MAP.at(carId).size());
            kinds[kind].toFlip = std::max(kinds[kind].toFlip, toFlip);
            kinds[kind].riders = std::min(kinds[kind].riders, riders);
        }
    }
    return kinds;
}

TEST(ShippedLevels, EachOffersABonusAndThePeopleThatItsVehiclesTake) {
    const VehicleKinds vehicles = VehiclesInPlay();
    // As docs/run.md says. Kind 4, the editor's AIR_PLANE, is drawn as a tank.
    const auto toFlip = vehicles | std::views::transform(&VehicleInPlay::toFlip);
    const auto riders = vehicles | std::views::transform(&VehicleInPlay::riders);
    EXPECT_EQ(std::vector(toFlip.begin(), toFlip.end()), (std::vector{2, 4, 8, 12, 12}));
    EXPECT_EQ(std::vector(riders.begin(), riders.end()), (std::vector{1, 2, 4, 1, 1}));
    for (const auto& [path, shipped] : LevelsThatCanBeMet()) {
        std::vector<PlacementObjectInfo> things = shipped.level.PlacementObjects;
        std::ranges::sort(things, {}, &PlacementObjectInfo::MapX);
        int horde = 1, bonusChance = 0;
        for (const PlacementObjectInfo& thing : things) {
            if (thing.ObjectType == ObjectType::Human) horde += thing.Count;
            if (thing.ObjectType == ObjectType::Bonus) bonusChance += thing.Count;
            if (thing.ObjectType != ObjectType::Vehicle) continue;
            const VehicleInPlay* vehicle = ElementAt(vehicles, thing.Count);
            ASSERT_TRUE(vehicle) << path << " at " << thing.MapX << ": no vehicle of kind " << thing.Count;
            ASSERT_GE(horde, vehicle->toFlip) << path << " at " << thing.MapX;
            horde += vehicle->riders;
        }
        EXPECT_NEAR(bonusChance, 55, 15) << path;
    }
}

// Bonuses would make it easier.
LevelConfig ForThePlainHorde(LevelConfig level) {
    HeadlessPlayer dice;
    std::erase_if(level.PlacementObjects,
                  [](const auto& thing) { return thing.ObjectType == ObjectType::Bonus; });
    DrawBonusesAndVehicles(level.PlacementObjects, {});
    return level;
}

// Empty when part of a small horde gets across, led by a practised player who holds the phone upright.
std::string Mishap(const LevelConfig& level, const Meeting& meeting) {
    RunPlayer player({.units = 2,
                      .levels = {level, road::Level(road::Flat(20))},
                      .tunnelsPassed = meeting.tunnel,
                      .profile =
                          [&](UserData& data) {
                              std::copy_n(meeting.ownThemes.begin(), kThemes, data.ownThemes().begin());
                          },
                      .screen = kPortraitScreen});
    player.Play();
    const auto crossed = [&] { return player.Game().realTunnelIdx() > meeting.tunnel; };
    if (Bot(player, Bot::Skill::Human()).PlayUntil(crossed, 60)) return "";
    return fmt::format("stopped {:.0f} units from the start at speed {}", player.Distance(),
                       player.Game().GetCurrenMoveXSpeed());
}

constexpr int kShares = 6;
class Crossing : public testing::TestWithParam<int> {};

TEST_P(Crossing, EveryLevelAtEachOfItsSpeedsIsCrossedAtTheFirstTry) {
    for (int index = 0; const auto& [path, shipped] : LevelsThatCanBeMet()) {
        if (index++ % (kSampleOnly ? 17 * kShares : kShares) != (kSampleOnly ? 17 * GetParam() : GetParam()))
            continue;
        const LevelConfig level = ForThePlainHorde(shipped.level);
        for (const auto& [speed, meeting] : shipped.bySpeed) EXPECT_EQ(Mishap(level, meeting), "") << path;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Crossing, testing::Range(0, kShares));

TEST(Balance, ANewPlayersRunLastsAMinuteOrTwoAndAFewOfThemBuyAnUpgrade) {
    if (kSampleOnly) GTEST_SKIP() << "An average needs more runs than the sanitizers have time for";
    constexpr int kRuns = 8;
    float seconds = 0, gold = 0;
    for (std::uint64_t seed = 1; seed <= kRuns; ++seed) {
        RunPlayer player(
            {.levels = {}, .seed = seed, .screen = seed % 2 ? kPortraitScreen : kLandscapeScreen});
        player.Play();
        EXPECT_FALSE(Bot(player, Bot::Skill::Novice(seed)).PlayFor(600));
        seconds += player.Game().run().clock.realPlayTime() / kRuns;
        gold += static_cast<float>(player.Game().goldCollected()) / kRuns;
    }
    // Runs scatter from half a minute to five, so the mean of so few is a rough one. Forty give 115 s.
    EXPECT_NEAR(seconds, 115, 55);

    HeadlessPlayer newcomer;
    const std::vector<CatalogueItem>& upgrades = Catalogue().ItemsOf(kUpgradeShop);
    EXPECT_LE(upgrades.front().Price(Currency::Coins), GameData().gold());
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const bool unlocksAForm = i % kUpgradesPerForm == 0;
        EXPECT_LT(upgrades[i].Price(Currency::Coins), (unlocksAForm ? 8 : 14) * gold) << upgrades[i].id;
    }
}

}  // namespace
}  // namespace gravelark
