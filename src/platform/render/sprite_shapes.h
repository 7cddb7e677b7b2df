// The ways of laying a sprite over a rectangle, shared by images and world sprites.
#pragma once

#include "platform/render/sprite.h"

namespace gravelark {

class DrawList;

// Where a partly filled picture starts. The two radial ones sweep from twelve o'clock.
enum class FillMethod { FromLeft, CounterClockwise };

// The part of a sprite given by a rectangle within (0, 0) to (1, 1).
Sprite Crop(const Sprite& sprite, const Rect& fraction);

// A border that does not fit into the area shrinks until it does.
void AddSliced(DrawList& list, const Sprite& sprite, const Rect& area, float borderScale = 1);

// Tiles that cannot be seen are left out.
void AddTiled(DrawList& list, const Sprite& sprite, const Rect& area, float tileScale = 1);

// A slice of pie: `turns` of a full circle from twelve o'clock, counter-clockwise when negative.
void AddSector(DrawList& list, const Sprite& sprite, const Rect& area, float turns);

}  // namespace gravelark
