// The "+" and "-" that fly off when the horde gains or loses a unit.
#pragma once

#include "platform/scene/math.h"

namespace gravelark {

void RegisterBubbleTemplates();

// `spawnPos` is in the pixels of the objects' holder.
void ShowPlusZombieBuble(Vector2 spawnPos);
void ShowMinusZombieBubble(Vector2 spawnPos);

}  // namespace gravelark
