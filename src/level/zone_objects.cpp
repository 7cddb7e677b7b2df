// The things that stand on a random level.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/checked.h"
#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "level/zone_spawn_helper.h"
#include "platform/scene/random.h"

namespace gravelark::ZoneSpawnHelper {
namespace {

constexpr int kMaxEntries = 32;
constexpr int kLanes = 2;
constexpr int kClearColumns = 2;  // kept in view on each side of a thing, and free at the level's start
constexpr int kRaceLength = 10;

constexpr int kPoorSpot = 50;
constexpr int kGoodSpot = 100;
constexpr int kBestSpot = 200;

int Columns(const Heights& heights) {
    return static_cast<int>(heights.size());
}

// Leaves at least one column past the thing's right end, so heights[x + width] may be read once
// this holds; GetGoldScore relies on that. With 20 columns and a width of 3, x runs from 2 to 16.
bool InsideEdges(int x, int width, const Heights& heights) {
    return x >= kClearColumns && x + width < Columns(heights);
}

bool CanStand(int x, int y, int width, int height, const Heights& heights, const Grid& grid) {
    return InsideEdges(x, width, heights) && IsInGround(x, y, width, heights) &&
           !IsOverlapOther(x, y, width, height, grid);
}

// A spot together with the columns on either side of it.
struct Surroundings {
    int x;
    int width;
};

// Clips the stretch to firstColumn on the left and leaves out the level's last column on the
// right. In 20 columns, x = 10 and width 3 give {8, 7}, that is columns 8 to 14.
Surroundings Around(int x, int width, const Heights& heights, int firstColumn = kClearColumns) {
    const int start = std::max(firstColumn, x - kClearColumns);
    return {start, std::min(Columns(heights) - 1, x + width + kClearColumns) - start};
}

int Score(ObjectType kind, int x, int y, int width, int height, const Heights& heights, const Grid& grid) {
    switch (kind) {
        case ObjectType::Human: return GetHumanScore(x, y, width, height, heights, grid);
        case ObjectType::Vehicle: return GetVehicleScore(x, y, width, height, heights, grid);
        case ObjectType::Bomb: return GetBombScore(x, y, width, height, heights, grid);
        case ObjectType::Diamond: return GetGoldScore(x, y, width, height, heights, grid);
        case ObjectType::CarRace: return GetCarRaceScore(x, y, width, height, heights, grid);
        case ObjectType::PlaneRace: return GetPlaneRaceScore(x, y, width, height, heights, grid);
        case ObjectType::Bonus: return GetBonusScore(x, y, width, height, heights, grid);
        default: return 0;
    }
}

// Random::Range leaves out its upper bound, hence the + 1. A least above the limit is lowered to
// it, and a most below least counts as least. For example, 3 to 9 with a limit of 5 draws 3, 4 or
// 5.
int DrawSize(int least, int most, int limit) {
    least = std::clamp(least, 0, limit);
    return Random::Range(least, std::clamp(most, least, limit) + 1);
}

PlacementObjectInfo Entry(ObjectType kind, int count, Vector2 size) {
    return {.ObjectType = kind, .SizeX = size.x, .SizeY = size.y, .Count = count};
}

PlacementObjectInfo RowOf(ObjectType kind, int least, int most) {
    const int count = DrawSize(least, most, GameDefines::MAX_ZOMBIES);
    // The division drops its remainder, so the row widens by one column for every three things: 1
    // takes one column, 2 to 4 take two, 5 to 7 take three.
    return Entry(kind, count, {(count + 1) / 3 + 1, 1});
}

std::vector<PlacementObjectInfo> DrawEntries(const TunnelParam& tunnel) {
    std::vector<PlacementObjectInfo> entries;
    // Calls draw afresh for each entry, so groups of one kind can differ in size. Once the list is
    // full, kinds added later go short, which makes the order of the calls below a ranking. The
    // cap also keeps entry numbers far below kCoveredCell.
    const auto add = [&](int count, const auto& draw) {
        for (int i = 0; i < count && std::ssize(entries) < kMaxEntries; ++i) entries.push_back(draw());
    };
    add(tunnel.CoinGroup, [] { return Entry(ObjectType::Diamond, 1, {3, 2}); });
    // Its chance of -1 never comes up: a random level only keeps the room for a bonus.
    add(1, [] { return Entry(ObjectType::Bonus, -1, {1, 2}); });
    add(tunnel.NumHumanGroup,
        [&] { return RowOf(ObjectType::Human, tunnel.MinSizeHuman, tunnel.MaxSizeHuman); });
    add(tunnel.NumVehicles, [&] {
        const int size = DrawSize(tunnel.MinVehicleSize, tunnel.MaxVehicleSize, GameDefines::kCarIdCount - 1);
        return Entry(ObjectType::Vehicle, size, GameDefines::VEHICLE_ZONES[size]);
    });
    add(tunnel.NumBombGroup, [&] { return RowOf(ObjectType::Bomb, tunnel.MinBombSize, tunnel.MaxBombSize); });
    add(tunnel.MaxCarRace, [] { return Entry(ObjectType::CarRace, kRaceLength, {kRaceLength, 1}); });
    add(tunnel.MaxPlaneRace, [] { return Entry(ObjectType::PlaneRace, kRaceLength, {kRaceLength, 1}); });
    return entries;
}

// Entry 0 always goes first.
std::vector<int> DrawPlacingOrder(int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Swaps two random places from 1 to count - 1, twice per entry. With a single entry that range
    // would be empty, so the loop is skipped.
    for (int i = 0; count > 1 && i < 2 * count; ++i) {
        const int a = Random::Range(1, count);
        const int b = Random::Range(1, count);
        std::swap(order[a], order[b]);
    }
    return order;
}

}  // namespace

bool IsInGround(int x, int y, int sizeW, const Heights& heightMaps) {
    for (int column = x; column < x + sizeW; ++column) {
        // Outside the level the fallback y matches itself; a gap or the other lane's height does
        // not.
        if (ValueAt(heightMaps, column, y) != y) return false;
    }
    return true;
}

bool IsOverlapOther(int x, int y, int sizeW, int sizeY, const Grid& objMatt) {
    // Rows past lane 1 are cut off, so a thing of height 2 on lane 1 is checked on that lane
    // alone. That still finds things on the other lane, since PlaceObject covers both.
    for (int row = y; row < std::min(y + sizeY, kLanes); ++row) {
        for (int column = x; column < x + sizeW; ++column) {
            if (ValueAt(objMatt[row], column, kFreeCell) != kFreeCell) return true;
        }
    }
    return false;
}

int GetHumanScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    if (!CanStand(x, y, sizeW, sizeH, heightMaps, objMatt)) return 0;
    const Surroundings around = Around(x, sizeW, heightMaps);
    if (IsOverlapOther(around.x, y, around.width, sizeH, objMatt)) return kPoorSpot;
    // A break in the ground nearby doubles the score. In 20 columns with a gap only at 15 and
    // nothing else around, width 3 at x = 11 looks at columns 9 to 15 and gets 200; x = 10 looks
    // no further than 14 and gets 100.
    return IsInGround(around.x, y, around.width, heightMaps) ? kGoodSpot : kBestSpot;
}

int GetVehicleScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    if (!CanStand(x, y, sizeW, sizeH, heightMaps, objMatt)) return 0;
    const Surroundings around = Around(x, sizeW, heightMaps, 2 * kClearColumns);
    // Unlike people, a vehicle is refused outright when the ground breaks near it.
    if (!IsInGround(around.x, y, around.width, heightMaps)) return 0;
    return IsOverlapOther(around.x, y, around.width, sizeH, objMatt) ? kPoorSpot : kGoodSpot;
}

int GetBombScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    if (!CanStand(x, y, sizeW, sizeH, heightMaps, objMatt)) return 0;
    const Surroundings around = Around(x, sizeW, heightMaps);
    return IsOverlapOther(around.x, y, around.width, sizeH, objMatt) ? kPoorSpot : kGoodSpot;
}

int GetGoldScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    // Only the first column and the one just past the last must be ground at this height; those
    // between may drop away, and then score double. At x = 10 with width 3, columns 10 and 13 are
    // tested, and a gap at 11 or 12 gives 200. The edge test must come first, as it makes both
    // reads valid.
    if (!InsideEdges(x, sizeW, heightMaps) || heightMaps[x] != y || heightMaps[x + sizeW] != y) return 0;
    if (IsOverlapOther(x, y, sizeW, sizeH, objMatt)) return 0;
    return IsInGround(x, y, sizeW, heightMaps) ? kGoodSpot : kBestSpot;
}

int GetCarRaceScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    return CanStand(x, y, sizeW, sizeH, heightMaps, objMatt) ? kGoodSpot : 0;
}

int GetPlaneRaceScore(int x, int y, int sizeW, int, const Heights& heightMaps, const Grid& objMatt) {
    if (!InsideEdges(x, sizeW, heightMaps)) return 0;
    const auto first = heightMaps.begin() + x;
    // Needs no ground, so gaps are fine. On lane 0 any stretch of upper ground in the way rules
    // the spot out; lane 1 has no such test.
    if (y == 0 && std::find(first, first + sizeW, 1) != first + sizeW) return 0;
    return IsOverlapOther(x, 0, sizeW, kLanes, objMatt) ? 0 : kGoodSpot;
}

int GetBonusScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    return GetPlaneRaceScore(x, y, sizeW, sizeH, heightMaps, objMatt);
}

void PlaceObject(int no, ObjectType objType, const Heights& heightMaps, int sizeW, int sizeH, Grid& objMatt) {
    const int columns = Columns(heightMaps);
    // Holds lane 0 and then lane 1, so a cell is lane * columns + x. A level without columns gives
    // a sum of 0 and returns before anything is drawn.
    std::vector<int> scores(static_cast<std::size_t>(kLanes) * columns);
    for (int cell = 0; cell < std::ssize(scores); ++cell) {
        scores[cell] = Score(objType, cell % columns, cell / columns, sizeW, sizeH, heightMaps, objMatt);
    }
    const int sum = std::accumulate(scores.begin(), scores.end(), 0);
    if (sum == 0) return;

    // Walks the cells, taking each score off the draw until nothing is left, so higher scores are
    // hit more often. With scores 0, 50, 100 and a draw of 120, cell 1 leaves 70 and cell 2 ends
    // the walk. Zero scores are skipped explicitly, or a draw of 0 would stop on a cell where the
    // thing cannot stand.
    int left = Random::Range(0, sum);
    int cell = 0;
    while (scores[cell] == 0 || (left -= scores[cell]) > 0) ++cell;

    const int x = cell % columns;
    // Covers both lanes, so later things cannot share these columns even on the other lane. The
    // number is written afterwards, because the fill would wipe it out.
    for (std::vector<int>& lane : objMatt) std::fill_n(lane.begin() + x, sizeW, kCoveredCell);
    objMatt[cell / columns][x] = no;
}

std::vector<PlacementObjectInfo> RandomObjects(const Heights& heightMaps, const TunnelParam& tunnel) {
    const std::vector<PlacementObjectInfo> entries = DrawEntries(tunnel);
    Grid grid;
    grid.fill(std::vector<int>(heightMaps.size(), kFreeCell));
    for (int no : DrawPlacingOrder(static_cast<int>(entries.size()))) {
        const PlacementObjectInfo& entry = entries[no];
        // Sizes may be fractions of a column; rounding up reserves every column that the thing
        // touches.
        PlaceObject(no, entry.ObjectType, heightMaps, static_cast<int>(std::ceil(entry.SizeX)),
                    static_cast<int>(std::ceil(entry.SizeY)), grid);
    }

    std::vector<PlacementObjectInfo> placements;
    for (int row = 0; row < kLanes; ++row) {
        for (int column = 0; column < Columns(heightMaps); ++column) {
            // Free and covered cells hold values that are no index into entries, so each placed
            // entry is found once, at its first cell.
            if (!HasIndex(entries, grid[row][column])) continue;
            PlacementObjectInfo& placement = placements.emplace_back(entries[grid[row][column]]);
            placement.MapX = column;
            placement.MapY = row;
        }
    }
    return placements;
}

std::vector<PlacementObjectInfo> RandomObjects(const Heights& heightMaps, int tunnelIdx) {
    return RandomObjects(heightMaps, DataConfigMrg::Instance()->GetTunnelParam(tunnelIdx));
}

}  // namespace gravelark::ZoneSpawnHelper
