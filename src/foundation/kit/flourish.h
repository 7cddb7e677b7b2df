// Small endless movements and lights that keep a screen alive. They run on unscaled time, and own the scale,
// the angle or the position that they move.
#pragma once

#include "foundation/kit/widgets.h"

namespace gravelark::kit {

// Disabling the returned component holds it still.
Component& Pulse(Parent object, float amount = 0.05f, float seconds = 1.1f);
void Sway(Parent object, float degrees = 5, float seconds = 1.8f);
void Bob(Parent object, float height = 6, float seconds = 1.6f);
// Over and over, from where it stands.
void Slide(Parent object, Vector2 by, float seconds);
// Clockwise.
void Spin(Parent object, float secondsPerTurn);

// Slowly turning rays over a glow, to go behind a prize.
GameObject& Sunburst(Parent parent, std::string_view name, const Place& place, Color color = kGold);

}  // namespace gravelark::kit
