#include "level/level_loader.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "data/config/csv_sheet.h"
#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "foundation/parse_number.h"
#include "level/zone_spawn_helper.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"

namespace gravelark {
namespace {

constexpr std::string_view kFirstVersion = "a";

int LargestKey(const UIZoneData::Tunnel_Config& table) {
    int largest = std::numeric_limits<int>::min();
    for (const auto& [key, versions] : table) largest = std::max(largest, ParseNumber<int>(key).value_or(0));
    return largest;
}

template <class T>
const T& DrawFrom(const std::vector<T>& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

std::vector<UIZoneData> LoadZoneDataConfig() {
    CSVSheet sheet;
    sheet.LoadResource("level_versions");
    std::vector<UIZoneData> zones;
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        const int position = sheet.GetValueInt(row, "ZonePosition", -1);
        if (position < 0 || position >= GameDefines::MAX_THEME) continue;
        if (position >= std::ssize(zones)) zones.resize(position + 1);
        UIZoneData::Version_Tunnel_Code& versions = zones[position].tunnelConfig[sheet.GetValue(row, "Key")];
        std::istringstream words(sheet.GetValue(row, "Versions"));
        for (std::string version; words >> version;) versions.push_back(version);
    }
    return zones;
}

std::string ChooseLevelPath(const ZoneParam& zone, const UIZoneData* versions, int tunnelKey) {
    std::string_view version = kFirstVersion;
    if (versions) {
        const UIZoneData::Tunnel_Config& table = versions->tunnelConfig;
        if (!table.contains(std::to_string(tunnelKey))) tunnelKey = LargestKey(table);
        const auto listed = table.find(std::to_string(tunnelKey));
        if (listed != table.end() && !listed->second.empty()) {
            version = DrawFrom(listed->second);
        } else {
            Log::Error("Loading Error");
        }
    }
    return LevelResourcePath(zone.GetIdName(), tunnelKey, version);
}

LevelConfig LoadLevel(const ZoneParam& zone, const UIZoneData* versions, int tunnelKey, int maxJump) {
    const std::string path = ChooseLevelPath(zone, versions, tunnelKey);
    if (std::optional<LevelConfig> stored = DataConfigMrg::LoadRawLevelConfig(path)) {
        Log::Info("LoadRawLevelConfig {}", path);
        return *std::move(stored);
    }
    Log::Error("FILE NOT FOUND: {} Do RANDOM", path);
    LevelConfig level;
    level.SetHeightMap(ZoneSpawnHelper::RandomZoneMap(zone, 0, maxJump));
    level.PlacementObjects = ZoneSpawnHelper::RandomObjects(level.GetHeightMap(), tunnelKey);
    return level;
}

void DrawBonusesAndVehicles(std::vector<PlacementObjectInfo>& placements,
                            const std::vector<BonusType>& forms) {
    constexpr int kCertain = 100;
    for (auto i = std::ssize(placements) - 1; i >= 0; --i) {
        if (placements[i].ObjectType != ObjectType::Bonus) continue;
        if (placements[i].Count < Random::Range(0, kCertain + 1)) {
            placements.erase(placements.begin() + i);
        } else {
            placements[i].Count = ToInt(RandomNextBonusType(forms));
        }
    }
    for (PlacementObjectInfo& placement : placements) {
        if (placement.ObjectType == ObjectType::Vehicle) placement.Count = VehicleTypeToId(placement.Count);
    }
}

BonusType RandomNextBonusType(const std::vector<BonusType>& forms) {
    return forms.empty() ? BonusType::Ninja : DrawFrom(forms);
}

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
