// Puts the daily missions, the chest, the consumables, the daily gift, the wheel and the rating prompt into
// the game scene, with their doors on the menu and the result.
#pragma once

namespace gravelark {

struct FrontEnd;

void BuildMeta(const FrontEnd& front);

}  // namespace gravelark
