/*
 * Leads from a zone and a tunnel key to a finished level. LoadZoneDataConfig builds one table of
 * versions for each zone position, ChooseLevelPath draws a version from it, and LoadLevel reads
 * that file or makes up a level. DrawBonusesAndVehicles then replaces rates and vehicle kinds in
 * the placements with forms and car ids. VersionsDrawn and KeysDrawn draw nothing: they work out
 * which results are possible, so they must follow the same fallbacks as ChooseLevelPath and the
 * key arithmetic of Itinerary.
 */
#include "level/level_loader.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "data/checked.h"
#include "data/config/csv_sheet.h"
#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "foundation/parse_number.h"
#include "level/itinerary.h"
#include "level/zone_spawn_helper.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"

namespace gravelark {
namespace {

constexpr std::string_view kFirstVersion = "a";

int LargestKey(const UIZoneData::Tunnel_Config& table) {
    int largest = std::numeric_limits<int>::min();
    // Keys are text and are compared here as numbers, since "9" would sort after "10" as text. A
    // key that does not parse counts as 0.
    for (const auto& [key, versions] : table) largest = std::max(largest, ParseNumber<int>(key).value_or(0));
    return largest;
}

// The key whose versions a tunnel of `tunnelKey` draws from.
int ListedKey(const UIZoneData::Tunnel_Config& table, int tunnelKey) {
    return table.contains(std::to_string(tunnelKey)) ? tunnelKey : LargestKey(table);
}

// None when the table lists no version for the key.
const UIZoneData::Version_Tunnel_Code* VersionsAt(const UIZoneData::Tunnel_Config& table, int key) {
    const auto listed = table.find(std::to_string(key));
    return listed != table.end() && !listed->second.empty() ? &listed->second : nullptr;
}

template <class T>
const T& DrawFrom(const std::vector<T>& list) {
    // The upper end of the range is taken as exclusive, so the list must have at least one entry.
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

// Every set of themes that a player can own.
std::vector<std::vector<bool>> OwnableThemes(int themes) {
    const int forSale = std::max(themes - GameDefines::FREE_THEMES, 0);
    std::vector<std::vector<bool>> sets;
    // Each bit of `bought` is one theme for sale. With three for sale there are 8 sets, and 5,
    // binary 101, owns the first and the third.
    for (int bought = 0; bought < 1 << forSale; ++bought) {
        std::vector<bool>& owned = sets.emplace_back(themes);
        for (int theme = 0; theme < themes; ++theme)
            owned[theme] =
                theme < GameDefines::FREE_THEMES || (bought >> (theme - GameDefines::FREE_THEMES) & 1);
    }
    return sets;
}

}  // namespace

std::vector<UIZoneData> LoadZoneDataConfig(const std::string& file) {
    CSVSheet sheet;
    if (file.empty() || !sheet.Load(file)) sheet.LoadResource("level_versions");
    std::vector<UIZoneData> zones;
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        const int position = sheet.GetValueInt(row, "ZonePosition", -1);
        // Bounds the resize below, whatever number the file holds.
        if (position < 0 || position >= GameDefines::MAX_THEME) continue;
        // Rows may come in any order. A position that is skipped over gets an empty table.
        if (position >= std::ssize(zones)) zones.resize(position + 1);
        // Creates the key even if the row names no version, so a key can be listed with an empty
        // list. Rows with the same key add to one list, and a version named twice is twice as
        // likely to be drawn.
        UIZoneData::Version_Tunnel_Code& versions = zones[position].tunnelConfig[sheet.GetValue(row, "Key")];
        std::istringstream words(sheet.GetValue(row, "Versions"));
        for (std::string version; words >> version;) versions.push_back(version);
    }
    return zones;
}

std::string ChooseLevelPath(const ZoneParam& zone, const UIZoneData* versions, int tunnelKey) {
    std::string_view version = kFirstVersion;
    if (versions) {
        // The key itself is replaced, so that the path names the key from which the version was
        // drawn.
        tunnelKey = ListedKey(versions->tunnelConfig, tunnelKey);
        if (const UIZoneData::Version_Tunnel_Code* listed = VersionsAt(versions->tunnelConfig, tunnelKey)) {
            version = DrawFrom(*listed);
        } else {
            Log::Error("Loading Error");
        }
    }
    return LevelResourcePath(zone.GetIdName(), tunnelKey, version);
}

std::set<std::string> VersionsDrawn(int theme, int key, const std::vector<UIZoneData>& tables) {
    const int themes = Itinerary().TOTAL_THEMES;
    std::set<std::string> drawn;
    if (theme < 0 || theme >= themes) return drawn;
    for (const std::vector<bool>& owned : OwnableThemes(themes)) {
        if (!owned[theme]) continue;
        Itinerary itinerary;
        itinerary.SelectZones(owned, false);
        const int position =
            static_cast<int>(std::ranges::find(itinerary.activeMaps, theme) - itinerary.activeMaps.begin());
        // The first position serves tunnel 0 alone. Another comes back after a cycle of the other zones,
        // which adds the same to the key each time, and so meets keys without end.
        const int cycle = static_cast<int>(itinerary.activeMaps.size()) - 1;
        // With all six themes owned, theme 2 has position 2 and a cycle of 5. Its first key is 6 *
        // 2 / 5 = 2, the next comes from tunnel 7 as 8, and the step of 6 leads on to 14, 20 and
        // so forth.
        const int firstKey = position == 0 ? 0 : itinerary.TunnelKey(position);
        const int step = position == 0 ? 0 : itinerary.TunnelKey(position + cycle) - firstKey;
        const auto isMet = [&](int tunnelKey) {
            return tunnelKey == firstKey ||
                   (step > 0 && tunnelKey > firstKey && (tunnelKey - firstKey) % step == 0);
        };

        const UIZoneData* versions = ElementAt(tables, position);
        if (!versions) {
            // Without a table ChooseLevelPath keeps the key as it is and takes the first version,
            // so only keys that are met count.
            if (isMet(key)) drawn.insert(std::string(kFirstVersion));
            continue;
        }
        const UIZoneData::Tunnel_Config& table = versions->tunnelConfig;
        const bool isListed = table.contains(std::to_string(key));
        // A key that is not listed gives way to the largest, and endless keys cannot all be listed.
        const bool takesTheRest = key == LargestKey(table) && (step > 0 || !table.contains("0"));
        // Position 0 has step 0 and meets key 0 alone, so it falls back to the largest key only
        // when "0" is not listed.
        if (!(isListed && isMet(key)) && !takesTheRest) continue;
        if (const UIZoneData::Version_Tunnel_Code* listed = VersionsAt(table, key)) {
            drawn.insert(listed->begin(), listed->end());
        } else {
            drawn.insert(std::string(kFirstVersion));
        }
    }
    return drawn;
}

std::vector<int> KeysDrawn(int theme, const std::vector<UIZoneData>& tables) {
    // The set sorts the keys and merges those that several tables list.
    std::set<int> keys;
    for (const UIZoneData& versions : tables) {
        for (const auto& [key, listed] : versions.tunnelConfig) {
            const std::optional<int> number = ParseNumber<int>(key);
            if (number && !VersionsDrawn(theme, *number, tables).empty()) keys.insert(*number);
        }
    }
    return {keys.begin(), keys.end()};
}

LevelConfig LoadLevel(const ZoneParam& zone, const UIZoneData* versions, int tunnelKey, int maxJump) {
    const std::string path = ChooseLevelPath(zone, versions, tunnelKey);
    if (std::optional<LevelConfig> stored = DataConfigMrg::LoadRawLevelConfig(path)) {
        Log::Info("LoadRawLevelConfig {}", path);
        return *std::move(stored);
    }
    Log::Error("FILE NOT FOUND: {} Do RANDOM", path);
    LevelConfig level;
    // The heights go in first, because the random objects are placed on the map read back from the
    // level.
    level.SetHeightMap(ZoneSpawnHelper::RandomZoneMap(zone, 0, maxJump));
    level.PlacementObjects = ZoneSpawnHelper::RandomObjects(level.GetHeightMap(), tunnelKey);
    return level;
}

void DrawBonusesAndVehicles(std::vector<PlacementObjectInfo>& placements,
                            const std::vector<BonusType>& forms) {
    constexpr int kCertain = 100;
    // Drawn from the last to the first, as ever, so that a seed replays the same road. Those that go are
    // dropped in one pass afterwards: erasing each at once would cost the square of a long level's length.
    std::vector<bool> isDrawnOut(placements.size());
    for (auto i = std::ssize(placements) - 1; i >= 0; --i) {
        if (placements[i].ObjectType != ObjectType::Bonus) continue;
        // Count is a percentage until this point: the draw runs from 0 to 100, so 100 always stays
        // and 30 stays for 31 of the 101 values. It then becomes the form, so a second pass over
        // the same placements would take forms for rates.
        if (placements[i].Count < Random::Range(0, kCertain + 1)) {
            isDrawnOut[i] = true;
        } else {
            placements[i].Count = ToInt(RandomNextBonusType(forms));
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // `kept` never runs ahead of `i`, so no placement is overwritten before it has been read,
        // and the order is preserved.
        if (!isDrawnOut[i]) placements[kept++] = placements[i];
    }
    placements.resize(kept);
    for (PlacementObjectInfo& placement : placements) {
        if (placement.ObjectType == ObjectType::Vehicle) placement.Count = VehicleTypeToId(placement.Count);
    }
}

BonusType RandomNextBonusType(const std::vector<BonusType>& forms) {
    return forms.empty() ? BonusType::Ninja : DrawFrom(forms);
}

// The upper ends are exclusive: DUST_BIN gives 0 or 1, CAR 2 or 3, BUS 4, and TANK and AIR_PLANE
// share 5 to 7. An unknown kind gives 0. BUS and unknown kinds use up no random number, which
// matters when a seed is replayed.
int VehicleTypeToId(int vehicleType) {
    switch (static_cast<VehicleType>(vehicleType)) {
        case VehicleType::DUST_BIN: return Random::Range(0, 2);
        case VehicleType::CAR: return Random::Range(2, 4);
        case VehicleType::BUS: return 4;
        case VehicleType::TANK:
        case VehicleType::AIR_PLANE: return Random::Range(5, 8);
        default: return 0;
    }
}

}  // namespace gravelark
