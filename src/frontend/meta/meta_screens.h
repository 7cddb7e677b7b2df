// What a scene needs to have the daily missions, the chest, the consumables, the daily gift, the wheel and
// the rating prompt. The pieces may be built in any order, within one builder.
#pragma once

#include "foundation/kit/widgets.h"

namespace gravelark {

struct RunHooks;

// Builds the views "Missions", "Chest", "Chest_open", "Buff", "Daily_gift", "Fortune", "Help" and "Rating",
// and has the missions and the starter-item bar follow the run.
void BuildMetaScreens(GameObject& canvas, RunHooks& hooks);

// The menu's doors, one of each for every page. They are tiles, about 96 each way.
Button& AddMissionsButton(kit::Parent parent, const kit::Place& place);
Button& AddGiftButton(kit::Parent parent, const kit::Place& place);

// For the run's view, once and outside its pages. It lies along the bottom edge, and fades soon after the
// run has begun.
void AddStarterItemBar(kit::Parent inGameView);

}  // namespace gravelark
