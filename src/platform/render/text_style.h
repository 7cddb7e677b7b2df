// How a text looks and how it is fitted into its rectangle. Lengths are canvas pixels.
#pragma once

#include "platform/scene/math.h"

namespace gravelark {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    // Breaks lines between words at the rectangle's width. A "\n" always breaks.
    bool wrap = false;
    // Makes the letters smaller, down to `minSize`, until the text fits the rectangle.
    bool shrinkToFit = false;
    float minSize = 8;
    float lineSpacing = 1;
    // Obeys <color=#rrggbb>, <color=#rrggbbaa>, <color=red>, <size=30>, <size=80%> and <b>, each up to its
    // closing tag. Switch it off for text that comes from outside, such as a player's name.
    bool rich = true;

    // The outline's thickness as a fraction of the size, so that it follows the letters; 0.1 is bold.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    // A copy behind the letters, moved by this fraction of the size; none while zero.
    Vector2 shadow{};
    Color shadowColor{0, 0, 0, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace gravelark
