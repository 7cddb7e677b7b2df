// Turns a loaded level into one that the road can be built from, and edits it while it is being built.
#pragma once

#include <vector>

#include "data/config/level_config.h"

namespace gravelark {

// A run builds no more of a level than this.
inline constexpr int kMaxLevelColumns = 4000;
inline constexpr int kMaxLevelObjects = 2000;

// A buffer piece waits this many rows under the surface that it rises to.
inline constexpr int kBufferDepthRows = 4;

// A level file can hold anything. Cuts or pads the level to a size that the game can carry, clamps what is
// out of range and drops what makes no sense. Vehicles must be car ids and bonuses forms by now.
void SanitizeLevel(LevelConfig& level);

// Puts the ground, the holes and the buffers that follow from the heights ahead of the other placements.
// A gap wider than `maxJump` columns gets buffers.
void LoadGroundInfoFromHeightMap(LevelConfig& level, int maxJump);

// Takes the hazards out of the placements before column `limit` and fills their holes.
void MakePlacementsSafe(std::vector<PlacementObjectInfo>& placements, float limit);

// A raised block as long as a tunnel.
LevelConfig GenerateTransitionGround();

}  // namespace gravelark
