// Line segments: where they cross, how near they pass, and a polyline shifted sideways.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace gravelark {

struct Line2 {
    // True when the two segments cross. `cutpoint` receives the crossing of the endless lines even when it
    // lies outside them; parallel lines leave it as it was, and are logged.
    bool IntersectWith(const Line2& other, Vector2& cutpoint) const;

    Vector2 start{};
    Vector2 end{};
};

namespace Quarrymint::Utils {

Vector2 GetClosestPoint(Vector2 start, Vector2 end, Vector2 point);
float FindDistanceToSegment(Vector2 start, Vector2 end, Vector2 point);

// As many points as `path` has, `dist` to the left of the direction of travel. A path of fewer than two
// points has no direction, and comes back as it is.
std::vector<Vector2> GenerateParallePathWithFar(std::span<const Vector2> path, float dist);

}  // namespace Quarrymint::Utils
}  // namespace gravelark
