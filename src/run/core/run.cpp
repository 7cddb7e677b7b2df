#include "run/core/run.h"

#include "platform/scene/game_object.h"
#include "run/display/run_display.h"
#include "run/objects/ufo_object.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {

void Run::SetBrains(int brains) {
    state.brainCollected = brains;
    scene.display->ShowBrains(brains);
}

void Run::SetGold(int gold) {
    state.goldCollected = gold;
    scene.display->ShowGold(gold);
}

bool Run::SaucerFlies() const {
    return scene.ufoObject->GetObject().ActiveSelf();
}

void Run::EmptyWorld() {
    forms.Abandon();
    statistics.Reset();
    scene.ufoObject->GetObject().SetActive(false);
    WorldObjectPreloader::ClearAll();
    scroll.Refresh();
    initZombieList.clear();
}

}  // namespace gravelark
