// Rounds off a polyline.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace gravelark {

// Keeps every point, and between neighbours adds points about `segmentSize` apart that lie on one smooth
// curve through them all.
std::vector<Vector2> SmoothCurve(std::span<const Vector2> points, float segmentSize);

}  // namespace gravelark
