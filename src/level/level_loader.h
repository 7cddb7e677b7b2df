// Finds the level of a tunnel, in its file or at random, and settles what the file leaves to chance.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/level_config.h"

namespace gravelark {

// The version tables in assets/tables/level_versions.csv, one for each zone position: as packed, or read from
// `file` when it is given and can be read.
std::vector<UIZoneData> LoadZoneDataConfig(const std::string& file = {});

// The path of one of the files listed for the key. A key that is not listed gives way to the largest.
std::string ChooseLevelPath(const ZoneParam& zone, const UIZoneData* versions, int tunnelKey);

// The versions that some run draws for the zone of row `theme` at a tunnel key, whatever themes the player
// owns; none when no run comes to that zone and key.
std::set<std::string> VersionsDrawn(int theme, int key, const std::vector<UIZoneData>& tables);
// The listed keys at which some run draws a level of that zone, from the smallest.
std::vector<int> KeysDrawn(int theme, const std::vector<UIZoneData>& tables);

// A level whose file is missing is made at random; `maxJump` is then the width of its long gaps.
LevelConfig LoadLevel(const ZoneParam& zone, const UIZoneData* versions, int tunnelKey, int maxJump);

// Draws which bonuses stay and the form of each among `forms`, and a car id for each vehicle kind.
void DrawBonusesAndVehicles(std::vector<PlacementObjectInfo>& placements,
                            const std::vector<BonusType>& forms);

// Ninja when there is nothing to choose from.
BonusType RandomNextBonusType(const std::vector<BonusType>& forms);
int VehicleTypeToId(int vehicleType);

}  // namespace gravelark
