// The ground of a random level.
#include <algorithm>
#include <cmath>
#include <string>

#include "level/zone_spawn_helper.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"

namespace gravelark::ZoneSpawnHelper {
namespace {

// These limits keep a zone's numbers from making an endless map.
constexpr int kMaxJumpsOfAKind = 32;
constexpr int kMaxJumpWidth = 16;
constexpr int kClosingColumns = 2;

// A stretch of ground on one lane, and the jumps that follow it.
struct Segment {
    std::vector<JumpType> jumps;
    bool switchesLane = false;
    int lane = 0;
};

// Easiest first.
std::vector<JumpType> ListJumps(const ZoneParam& zone) {
    std::vector<JumpType> jumps;
    const auto append = [&](int count, JumpType jump) {
        jumps.insert(jumps.end(), std::clamp(count, 0, kMaxJumpsOfAKind), jump);
    };
    append(zone.ShortJump, JumpType::SHORT_JUMP);
    append(zone.MediumJump, JumpType::MEDIUM_JUMP);
    append(zone.LongJump, JumpType::LONG_JUMP);
    append(zone.ImposibleJump, JumpType::IMPOSIBLE_JUMP);
    return jumps;
}

// From half the jumps up to one less than all of them; more is likelier.
int DrawSegmentCount(int jumpCount) {
    // Eight jumps give a half of 4 and a draw from 0 to 15, whose root is cut to 0 to 3, so 4 to 7
    // segments. Seven of the 16 draws give the most. The result never exceeds the number of jumps.
    if (jumpCount == 0) return 0;
    const int half = std::max(jumpCount / 2, 1);
    return half + static_cast<int>(std::sqrt(Random::Range(0, half * half)));
}

void DealJumps(std::vector<Segment>& segments, const std::vector<JumpType>& jumps) {
    const int count = static_cast<int>(segments.size());
    for (int i = 0; i < std::ssize(jumps); ++i) {
        // The first jumps go one to each segment and the rest anywhere. As there are no more
        // segments than jumps, none is left without one, which AppendSegment needs.
        segments[i < count ? i : Random::Range(0, count)].jumps.push_back(jumps[i]);
    }
}

void DealLanes(std::vector<Segment>& segments, int switches, int lane) {
    const int count = static_cast<int>(segments.size());
    // The first segment never switches, so the map starts on the given lane. Switches beyond the
    // remaining segments are lost.
    for (int i = 1; i < count; ++i) segments[i].switchesLane = i <= switches;
    // Swapping shuffles the flags without changing how many are set. A single segment is left out,
    // as there would be no index to draw.
    for (int i = 0; count > 1 && i < 2 * count; ++i) {
        const int a = Random::Range(1, count);
        const int b = Random::Range(1, count);
        std::swap(segments[a].switchesLane, segments[b].switchesLane);
    }
    for (Segment& segment : segments) {
        if (segment.switchesLane) lane = lane == 0 ? 1 : 0;
        segment.lane = lane;
    }
}

int ShortGap(int maxJump) {
    return (maxJump + 1) / 2;
}

int GapWidth(JumpType jump, int maxJump, bool leadsUp) {
    int width = ShortGap(maxJump);
    if (jump == JumpType::MEDIUM_JUMP) width = (maxJump + width) / 2;
    if (jump == JumpType::LONG_JUMP) width = maxJump;
    if (jump == JumpType::IMPOSIBLE_JUMP) width = maxJump + 2;
    // With maxJump 8 the widths are 4, 6, 8 and 10. Before a higher lane, those of 6 or more
    // shrink to 5. The floor of 0 matters for a small maxJump, since a negative count would turn
    // into a huge one on insertion.
    return leadsUp && width >= maxJump - 2 ? std::max(maxJump - 3, 0) : width;
}

void AppendSegment(Heights& heights, const Segment& segment, int maxJump, bool leadsUp) {
    const auto append = [&](int columns, int height) { heights.insert(heights.end(), columns, height); };
    // A run-up of 6 to 20 columns, always an even number.
    append(2 * Random::Range(3, 11), segment.lane);
    for (const JumpType& jump : segment.jumps) {
        append(GapWidth(jump, maxJump, leadsUp), LevelConfig::kGap);
        // Compared by address, because the same kind of jump may occur several times. The last gap
        // needs no landing here: the next segment or the closing columns provide it.
        if (&jump == &segment.jumps.back()) break;
        append(Random::Range(ShortGap(maxJump), ShortGap(maxJump) + 3), segment.lane);
    }
}

void LogProfile(const Heights& heights) {
    std::string profile;
    for (int height : heights) profile += height == LevelConfig::kGap ? '.' : '_';
    Log::Info("{}", profile);
}

}  // namespace

std::vector<JumpType> RandomZoneJump(const ZoneParam& zoneParam) {
    std::vector<JumpType> jumps = ListJumps(zoneParam);
    const int count = static_cast<int>(jumps.size());
    const int reach = count / 3;
    for (int i = 0; i < count; ++i) {
        // Each jump trades places with one nearby, so the easy ones tend to stay early. With nine
        // jumps the reach is 3, and index 4 swaps with one from 1 to 6.
        std::swap(jumps[i], jumps[Random::Range(std::max(0, i - reach), std::min(count, i + reach))]);
    }
    return jumps;
}

Heights RandomZoneMap(const ZoneParam& zoneParam, int lastLine, int maxJump) {
    maxJump = std::clamp(maxJump, 1, kMaxJumpWidth);
    // Counting the unshuffled list is enough, as RandomZoneJump only reorders it.
    std::vector<Segment> segments(DrawSegmentCount(static_cast<int>(ListJumps(zoneParam).size())));
    DealJumps(segments, RandomZoneJump(zoneParam));
    DealLanes(segments, zoneParam.SwitchLane, lastLine);

    Heights heights;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The last segment never leads up, since the closing columns lie at height 0.
        const bool leadsUp = i + 1 < segments.size() && segments[i + 1].lane > segments[i].lane;
        AppendSegment(heights, segments[i], maxJump, leadsUp);
    }
    heights.insert(heights.end(), kClosingColumns, 0);
    LogProfile(heights);
    return heights;
}

}  // namespace gravelark::ZoneSpawnHelper
