/*
 * Measures distances between integer grid points and shortens a point to its rough direction.
 */
#include "foundation/geometry/point2d.h"

#include <algorithm>
#include <cmath>

namespace gravelark {
namespace {

// Unsigned, because only that may wrap.
unsigned Apart(int a, int b) {
    // The smaller of the wrapped difference and its negative is the distance: 3 and 5 give
    // 4294967294 and 2, hence 2.
    const unsigned difference = static_cast<unsigned>(a) - static_cast<unsigned>(b);
    return std::min(difference, -difference);
}

}  // namespace

int Point2D::GetLengthSqr(Point2D other) const {
    return static_cast<int>(Apart(x, other.x) * Apart(x, other.x) + Apart(y, other.y) * Apart(y, other.y));
}

int Point2D::GetHeuristic(Point2D other) const {
    return static_cast<int>(Apart(x, other.x) + Apart(y, other.y));
}

Point2D Point2D::Normalize() {
    // A squared length that wrapped below 0 counts as 0, since its root would be NaN.
    const int length =
        static_cast<int>(std::lround(std::sqrt(static_cast<float>(std::max(GetLengthSqr(), 0)))));
    // {1, 1} has the rounded length 1 and stays; {3, 4} has 5 and becomes {0, 0}.
    return *this = length == 0 ? Point2D{} : Point2D{x / length, y / length};
}

}  // namespace gravelark
