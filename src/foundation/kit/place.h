// Where a widget goes in its parent, and how large it is, in one value. `At` measures from the middle, with y
// up. The others measure inwards from the edges that they name, to the widget's own edge, so they hold at
// every window shape.
#pragma once

#include "platform/scene/math.h"

namespace gravelark::kit {

struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{};  // of the widget's middle, which is always its pivot
    Vector2 size{};      // added to the span of the anchors
};

inline Place Anchored(Vector2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {x, y}, {width, height}};
}

// clang-format off
inline Place At(float x, float y, float w, float h) { return Anchored({.5f, .5f}, x, y, w, h); }
// In the middle; also for the children of a row, a column or a grid.
inline Place Sized(float w, float h) { return At(0, 0, w, h); }

inline Place Top(float x, float top, float w, float h) { return Anchored({.5f, 1}, x, -top - h / 2, w, h); }
inline Place Bottom(float x, float bottom, float w, float h) { return Anchored({.5f, 0}, x, bottom + h / 2, w, h); }
inline Place Left(float left, float y, float w, float h) { return Anchored({0, .5f}, left + w / 2, y, w, h); }
inline Place Right(float right, float y, float w, float h) { return Anchored({1, .5f}, -right - w / 2, y, w, h); }

inline Place TopLeft(float left, float top, float w, float h) { return Anchored({0, 1}, left + w / 2, -top - h / 2, w, h); }
inline Place TopRight(float right, float top, float w, float h) { return Anchored({1, 1}, -right - w / 2, -top - h / 2, w, h); }
inline Place BottomLeft(float left, float bottom, float w, float h) { return Anchored({0, 0}, left + w / 2, bottom + h / 2, w, h); }
inline Place BottomRight(float right, float bottom, float w, float h) { return Anchored({1, 0}, -right - w / 2, bottom + h / 2, w, h); }
// clang-format on

// The whole parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

// A part of the parent, given as fractions from its bottom left corner, less a margin.
inline Place Share(Vector2 from, Vector2 to, float margin = 0) {
    return {from, to, {}, Vector2{-2 * margin}};
}

// Strips along one edge, as long as the parent less a margin at each end.
inline Place TopBand(float top, float height, float margin = 0) {
    return {{0, 1}, {1, 1}, {0, -top - height / 2}, {-2 * margin, height}};
}
inline Place BottomBand(float bottom, float height, float margin = 0) {
    return {{0, 0}, {1, 0}, {0, bottom + height / 2}, {-2 * margin, height}};
}
inline Place LeftBand(float left, float width, float margin = 0) {
    return {{0, 0}, {0, 1}, {left + width / 2, 0}, {width, -2 * margin}};
}
inline Place RightBand(float right, float width, float margin = 0) {
    return {{1, 0}, {1, 1}, {-right - width / 2, 0}, {width, -2 * margin}};
}

}  // namespace gravelark::kit
