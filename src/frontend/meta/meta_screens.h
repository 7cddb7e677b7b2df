// Puts the daily missions, the chest, the consumables, the daily gift, the wheel and the rating prompt into
// the game scene, with their doors on the menu and the result.
#pragma once

namespace gravelark {

class GameObject;
struct FrontEnd;
struct RunHooks;

void BuildMeta(const FrontEnd& front);
// Just the choice of consumables before a run, and their bar in it.
void BuildConsumables(GameObject& canvas, RunHooks& hooks);

}  // namespace gravelark
