// Builds the shop, the coin boosts and the quest screen into the game scene, with their doors.
#pragma once

namespace gravelark {

struct FrontEnd;

void BuildShops(const FrontEnd& front);

}  // namespace gravelark
