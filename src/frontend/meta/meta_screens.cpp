/*
 * Builds the meta features into the game scene and connects them to the run. Features built here
 * own their views; this code supplies their doors and hook handlers, and the handlers capture the
 * components by reference.
 */
#include "frontend/meta/meta_screens.h"

#include "frontend/front_end.h"
#include "frontend/meta/daily_gift.h"
#include "frontend/meta/lucky_spin.h"
#include "frontend/meta/mission_manager.h"
#include "frontend/meta/mission_store.h"
#include "frontend/meta/rating.h"
#include "frontend/meta/starter_item_bar.h"
#include "frontend/meta/ui_buff.h"
#include "frontend/meta/ui_chest.h"
#include "run/gameplay.h"
#include "run/run_hooks.h"

namespace gravelark {
namespace {

void BuildMissions(const FrontEnd& front) {
    MissionManager& missions = MissionManager::Build(front.canvas);
    missions.GetObject().AddComponent<MissionConfig>();
    front.FillBoth(ScreenSlot::Missions, MissionManager::BuildDoor);
    // The order matters: CheckNotify reads the flag for the big reward that CheckFinishAllMission
    // has just set.
    front.gameplay.hooks().missionCheckDue.Add(missions, [&missions] {
        missions.CheckFinishAllMission();
        missions.CheckNotify();
    });
}

}  // namespace

void BuildConsumables(GameObject& canvas, RunHooks& hooks) {
    UIBuff::Build(canvas);

    // The view is dereferenced without a test, so the in-game view must exist before this is
    // called.
    StarterItemBar& bar = StarterItemBar::Build(*FindView(views::kInGame));
    hooks.starterItemStocked.Add(bar, [&bar](int slot, bool stocked) { bar.SetStocked(slot, stocked); });
    hooks.starterItemSpent.Add(bar, [&bar](int slot) { bar.MarkSpent(slot); });
}

void BuildMeta(const FrontEnd& front) {
    BuildMissions(front);
    // A pack of civilians changes nothing in a run, so no chest holds one.
    UIChest::Build(front.canvas).RatioPrizeList = {0, 25, 25, 25, 26};
    BuildConsumables(front.canvas, front.gameplay.hooks());
    DailyGiftManager& gifts = DailyGiftManager::Build(front.canvas);
    // The door opens this very component, so the gifts have to be built first.
    front.menu.Fill(ScreenSlot::Gift, [&gifts](const kit::Page& page) { gifts.BuildDoor(page); });
    LuckySpin::Build(front.canvas);
    RateUIManager::Build(front.canvas);
}

}  // namespace gravelark
