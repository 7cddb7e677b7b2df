// The small value types that everything is laid out and drawn with. The y axis points up, and angles
// are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <numbers>

namespace gravelark {

using Vector2 = glm::vec2;

inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vector2 v) {
    return std::sqrt(Dot(v, v));
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

struct Rect {
    Vector2 min{};
    Vector2 size{};

    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y &&
               other.min.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

inline Rect Union(const Rect& a, const Rect& b) {
    const Vector2 min{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
    return {min, Vector2{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)} - min};
}

// The size is zero or negative where the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, Vector2{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)} - min};
}

// Components run from 0 to 1; alpha is straight, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// A 2D affine map, given by the images of the two axes and of the origin.
struct Affine {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin{0, 0};

    static Affine Of(Vector2 position, float degrees, Vector2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(degrees * kDegreesToRadians);
        const float s = std::sin(degrees * kDegreesToRadians);
        return {Vector2{c, s} * scale.x, Vector2{-s, c} * scale.y, position};
    }

    Vector2 Direction(Vector2 v) const { return x * v.x + y * v.y; }
    Vector2 Point(Vector2 p) const { return Direction(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    // A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vector2{y.y, -x.y} / determinant, Vector2{-y.x, x.x} / determinant, {0, 0}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vector2 size{std::abs(x.x * rect.size.x) + std::abs(y.x * rect.size.y),
                           std::abs(x.y * rect.size.x) + std::abs(y.y * rect.size.y)};
        return {Point(rect.Center()) - size * 0.5f, size};
    }
};

}  // namespace gravelark
