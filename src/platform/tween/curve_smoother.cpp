/*
 * Fills each gap between neighbouring points with samples of a cubic, whose slopes at both ends
 * come from TangentAt, so that the pieces meeting at a point share its slope.
 */
#include "platform/tween/curve_smoother.h"

namespace gravelark {
namespace {

// The mean of the slopes on either side; an end has only one.
Vector2 TangentAt(std::span<const Vector2> points, size_t index) {
    const size_t before = index == 0 ? 0 : index - 1;
    const size_t after = std::min(index + 1, points.size() - 1);
    // Needs two points at least, or this divides by zero; SmoothCurve asks only where a neighbour
    // exists.
    return (points[after] - points[before]) / static_cast<float>(after - before);
}

Vector2 Hermite(Vector2 from, Vector2 fromTangent, Vector2 to, Vector2 toTangent, float t) {
    const float rest = 1 - t;
    return Lerp(from, to, t * t * (3 - 2 * t)) + (fromTangent * rest - toTangent * t) * (t * rest);
}

}  // namespace

std::vector<Vector2> SmoothCurve(std::span<const Vector2> points, float segmentSize) {
    std::vector<Vector2> curve;
    for (size_t i = 0; i < points.size(); ++i) {
        curve.push_back(points[i]);
        if (i + 1 == points.size() || segmentSize <= 0) continue;
        // Rounded down: a gap of 10 with size 3 gives 3 steps, so two points are added, about 3.33
        // apart.
        const int steps = static_cast<int>(Length(points[i + 1] - points[i]) / segmentSize);
        for (int step = 1; step < steps; ++step) {
            curve.push_back(Hermite(points[i], TangentAt(points, i), points[i + 1], TangentAt(points, i + 1),
                                    static_cast<float>(step) / steps));
        }
    }
    return curve;
}

}  // namespace gravelark
