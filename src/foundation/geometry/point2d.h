// A point of an integer grid. Its arithmetic wraps around at 32 bits.
#pragma once

namespace gravelark {

struct Point2D {
    void Set(Point2D p) { *this = p; }
    bool operator==(const Point2D&) const = default;

    int GetLengthSqr() const { return GetLengthSqr({}); }
    int GetLengthSqr(Point2D other) const;
    // The distance in steps along the axes.
    int GetHeuristic(Point2D other) const;
    // Divides by the rounded length, dropping the fractions, and gives the new value.
    Point2D Normalize();

    int x = 0;
    int y = 0;
};

}  // namespace gravelark
