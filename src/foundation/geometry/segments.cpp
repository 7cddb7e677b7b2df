/*
 * Finds crossings and nearest points of segments with cross and dot products, and builds a
 * parallel polyline on top of that. For the polyline, ShiftedLeft moves each segment sideways and
 * Joint picks the point where two shifted neighbours meet.
 */
#include "foundation/geometry/segments.h"

#include "platform/scene/log.h"

namespace gravelark {
namespace {

using Precise = glm::dvec2;

double Cross(Precise a, Precise b) {
    return a.x * b.y - a.y * b.x;
}

bool IsBetween(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

bool IsInBounds(Vector2 point, const Line2& line) {
    return IsBetween(point.x, line.start.x, line.end.x) && IsBetween(point.y, line.start.y, line.end.y);
}

Line2 ShiftedLeft(Vector2 start, Vector2 end, float dist) {
    constexpr float kShortest = 1e-5f;
    const float length = Length(end - start);
    // A segment of almost no length has no usable direction, so it stays unshifted rather than
    // being divided by nearly 0.
    const Vector2 direction = length < kShortest ? Vector2{} : (end - start) / length;
    const Vector2 shift = Vector2{-direction.y, direction.x} * dist;
    return {start + shift, end + shift};
}

// Where the path turns back on itself the segments never meet, and the end of the first stands.
Vector2 Joint(const Line2& before, const Line2& after) {
    constexpr float kTouchingSquared = 1e-10f;
    Vector2 joint = before.end;
    const Vector2 gap = after.start - before.end;
    // On a straight stretch the shifted ends already touch, and intersecting such parallel lines
    // would only log an error. The result is ignored because on the outer side of a bend the
    // wanted corner lies beyond both segments.
    if (Dot(gap, gap) >= kTouchingSquared) before.IntersectWith(after, joint);
    return joint;
}

}  // namespace

bool Line2::IntersectWith(const Line2& other, Vector2& cutpoint) const {
    // In doubles: floats would lose the digits that tell two nearly parallel lines apart.
    const Precise own = Precise(start) - Precise(end);
    const Precise others = Precise(other.start) - Precise(other.end);
    const double denominator = Cross(own, others);
    if (denominator == 0) {
        Log::Error("Line Intersect failed");
        return false;
    }
    // For {0, 0}-{2, 2} and {0, 2}-{2, 0} the denominator is -8 and the crossing {1, 1}.
    cutpoint = (others * Cross(start, end) - own * Cross(other.start, other.end)) / denominator;
    // The point is on both endless lines already, so lying within both bounding boxes puts it on
    // both segments; their ends count as inside.
    return IsInBounds(cutpoint, *this) && IsInBounds(cutpoint, other);
}

namespace Quarrymint::Utils {

Vector2 GetClosestPoint(Vector2 start, Vector2 end, Vector2 point) {
    const Vector2 along = end - start;
    // Without this a segment of no length would divide 0 by 0 below.
    if (along == Vector2{}) return start;
    const float fraction = Dot(point - start, along) / Dot(along, along);
    return fraction < 0 ? start : fraction > 1 ? end : start + along * fraction;
}

float FindDistanceToSegment(Vector2 start, Vector2 end, Vector2 point) {
    return Length(point - GetClosestPoint(start, end, point));
}

std::vector<Vector2> GenerateParallePathWithFar(std::span<const Vector2> path, float dist) {
    if (path.size() < 2) return {path.begin(), path.end()};
    Line2 segment = ShiftedLeft(path[0], path[1], dist);
    std::vector<Vector2> shifted{segment.start};
    for (size_t i = 2; i < path.size(); ++i) {
        const Line2 next = ShiftedLeft(path[i - 1], path[i], dist);
        // For {0, 0}, {10, 0}, {10, 10} and a distance of 1, the shifted segments cross at {9, 1},
        // between the outer ends {0, 1} and {9, 10}.
        shifted.push_back(Joint(segment, next));
        segment = next;
    }
    shifted.push_back(segment.end);
    return shifted;
}

}  // namespace Quarrymint::Utils
}  // namespace gravelark
