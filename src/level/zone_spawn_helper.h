// Makes a level at random when no file holds one: first two lanes of ground with gaps, then the things on
// them, placed by weighted choice. Table values beyond what it can build are clamped.
#pragma once

#include <array>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/level_config.h"

namespace gravelark::ZoneSpawnHelper {

// One height for each column: lane 0, lane 1 or a gap.
using Heights = std::vector<int>;

// What stands in each column of the two lanes: an entry's number in its first cell, else one of these.
using Grid = std::array<std::vector<int>, 2>;
inline constexpr int kFreeCell = -1;
inline constexpr int kCoveredCell = 999;

// The zone's jumps, with the easy ones mostly first.
std::vector<JumpType> RandomZoneJump(const ZoneParam& zoneParam);
// Starts on lane `lastLine`; `maxJump` is the width of a long jump in columns.
Heights RandomZoneMap(const ZoneParam& zoneParam, int lastLine, int maxJump);

// Ordered by row, then by column. What finds no place is left out.
std::vector<PlacementObjectInfo> RandomObjects(const Heights& heightMaps, const TunnelParam& tunnel);
std::vector<PlacementObjectInfo> RandomObjects(const Heights& heightMaps, int tunnelIdx);
void PlaceObject(int no, ObjectType objType, const Heights& heightMaps, int sizeW, int sizeH, Grid& objMatt);

// How well a thing of this size would stand at column x of lane y; 0 where it cannot.
int GetHumanScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
int GetVehicleScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
int GetBombScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
int GetGoldScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
int GetCarRaceScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
int GetPlaneRaceScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
int GetBonusScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);

// Both ignore cells outside the level.
bool IsInGround(int x, int y, int sizeW, const Heights& heightMaps);
bool IsOverlapOther(int x, int y, int sizeW, int sizeY, const Grid& objMatt);

}  // namespace gravelark::ZoneSpawnHelper
