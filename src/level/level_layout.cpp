/*
 * Brings a level within bounds, derives terrain pieces from its height map and changes placements
 * that lie ahead of a column. SanitizeLevel comes before LoadGroundInfoFromHeightMap: it bounds
 * the columns that the latter walks, and its limits are meant for the level's own placements, not
 * for the derived terrain. MakePlacementsSafe relies on the rows that the terrain step gives to
 * ground and buffers.
 */
#include "level/level_layout.h"

#include <algorithm>
#include <cmath>

#include "data/game_defines.h"

namespace gravelark {
namespace {

// There is one tunnel floor, which must have left the screen before it is laid anew.
constexpr int kMinColumns = 18;
constexpr int kObjectsInCoinGroup = 30;  // about the largest layout
constexpr int kHighestRow = 5;
constexpr int kLowestRow = -5;
constexpr float kMaxSize = 100;
constexpr int kHoleRow = -3;
constexpr float kBufferHeight = 2.2f;

float ClampSize(float size) {
    // std::clamp would hand NaN back, as each comparison with it is false, so NaN becomes 1 first.
    return std::isnan(size) ? 1 : std::clamp(size, 0.f, kMaxSize);
}

// The number of world objects that a placement becomes; 0 for one that cannot be built.
int ObjectCount(const PlacementObjectInfo& placement) {
    switch (placement.ObjectType) {
        case ObjectType::Human:
        // A Count of 0 still makes one object, so such a placement is kept. The comparisons
        // further down yield 1 or 0 in the same way.
        case ObjectType::Bomb: return std::max(placement.Count, 1);
        case ObjectType::Vehicle: return placement.Count >= 0 && placement.Count < GameDefines::kCarIdCount;
        case ObjectType::Bonus: return placement.Count >= 0 && placement.Count < kFormCount;
        case ObjectType::Diamond: return kObjectsInCoinGroup;
        case ObjectType::Ground:
        case ObjectType::Hole: return placement.SizeX >= 1;
        case ObjectType::CarRace:
        case ObjectType::PlaneRace: return 1;
        default: return 0;
    }
}

PlacementObjectInfo Terrain(ObjectType kind, int column, int row, int width, float height) {
    return {.ObjectType = kind,
            .SizeX = static_cast<float>(width),
            .SizeY = height,
            .MapX = column,
            .MapY = row,
            .Count = 1};
}

}  // namespace

void SanitizeLevel(LevelConfig& level) {
    std::vector<int> heights = level.GetHeightMap();
    // Added columns have height 0, which is level ground, and columns past the limit are cut off.
    heights.resize(std::clamp<std::size_t>(heights.size(), kMinColumns, kMaxLevelColumns), 0);
    const int columns = static_cast<int>(heights.size());
    level.SetHeightMap(std::move(heights));

    std::vector<PlacementObjectInfo> kept;
    int room = kMaxLevelObjects;
    // Works on a copy, clamped before it is counted, because ObjectCount reads the clamped Count
    // and SizeX.
    for (PlacementObjectInfo placement : level.PlacementObjects) {
        placement.SizeX = ClampSize(placement.SizeX);
        placement.SizeY = ClampSize(placement.SizeY);
        placement.MapY = std::clamp(placement.MapY, kLowestRow, kHighestRow);
        if (placement.ObjectType == ObjectType::Human || placement.ObjectType == ObjectType::Bomb) {
            placement.Count = std::clamp(placement.Count, 0, GameDefines::MAX_ZOMBIES);
        }
        const int objects = ObjectCount(placement);
        // A placement too big for the remaining room is passed over without using any, so smaller
        // ones after it can still fit.
        if (objects == 0 || objects > room || placement.MapX < 0 || placement.MapX > columns) continue;
        room -= objects;
        kept.push_back(placement);
    }
    level.PlacementObjects = std::move(kept);
}

void LoadGroundInfoFromHeightMap(LevelConfig& level, int maxJump) {
    const std::vector<int>& heights = level.GetHeightMap();
    std::vector<PlacementObjectInfo> terrain;
    for (int column = 0; column < std::ssize(heights);) {
        const int height = heights[column];
        int length = 1;
        while (column + length < std::ssize(heights) && heights[column + length] == height) ++length;

        if (height >= 0) {
            const float thickness = height * GameDefines::HEIGHT_PAD + 1;
            terrain.push_back(Terrain(ObjectType::Ground, column, height, length, thickness));
            column += length;
            continue;
        }
        // The height just left of this stretch. After a buffer the walk resumes inside the same
        // gap, so this is then kGap, which tells the rest of a gap from its start.
        const int before = column == 0 ? 0 : heights[column - 1];
        const bool needsBuffer = length > maxJump;
        if (needsBuffer) {
            // With maxJump 4, a gap of nine columns from column 20 gets a buffer at 24. The walk
            // goes on at 25, where the four columns left need no other.
            terrain.push_back(
                Terrain(ObjectType::Ground, column + maxJump, before - kBufferDepthRows, 1, kBufferHeight));
        }
        // One hole spans the whole gap, buffers included, so it is added only at the gap's start.
        if (before != LevelConfig::kGap)
            terrain.push_back(Terrain(ObjectType::Hole, column, kHoleRow, length, 1));
        column += needsBuffer ? maxJump + 1 : length;
    }
    level.PlacementObjects.insert(level.PlacementObjects.begin(), terrain.begin(), terrain.end());
}

void MakePlacementsSafe(std::vector<PlacementObjectInfo>& placements, float limit) {
    for (PlacementObjectInfo& placement : placements) {
        // Only the starting column counts: a placement that begins before the limit is changed
        // over its full length.
        if (static_cast<float>(placement.MapX) >= limit) continue;
        switch (placement.ObjectType) {
            case ObjectType::Vehicle:
            case ObjectType::Bomb:
            case ObjectType::CarRace:
            case ObjectType::PlaneRace: placement.ObjectType = ObjectType::None; break;
            case ObjectType::Hole:
                placement.ObjectType = ObjectType::Ground;
                placement.MapY = 0;
                break;
            case ObjectType::Ground:
                // Takes out buffers, which lie kBufferDepthRows under the surface: beside ground
                // at height 0 that is row -4. Ordinary ground has its height as its row, never
                // below 0, and stays.
                if (placement.MapY <= -2) placement.ObjectType = ObjectType::None;
                break;
            default: break;
        }
    }
}

LevelConfig GenerateTransitionGround() {
    LevelConfig level;
    level.HeightMap.assign(GameDefines::TUNNEL_WIDTH, '3');
    return level;
}

}  // namespace gravelark
