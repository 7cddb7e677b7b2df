/*
 * Changes state that the run's collaborators share: a new count goes to the state and the display
 * in one call, and EmptyWorld clears what a run leaves in the world.
 */
#include "run/core/run.h"

#include "data/statistics/local_statistics_tracker.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "run/display/play_button.h"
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
    // Abandon comes before ClearAll because it may still have to unfreeze the active objects and
    // clear the current controller; the list of starting units is emptied after the pool was
    // cleared.
    forms.Abandon();
    statistics.Reset();
    scene.playButton->Hide();
    scene.ufoObject->GetObject().SetActive(false);
    WorldObjectPreloader::ClearAll();
    scroll.Refresh();
    initZombieList.clear();
}

void Run::LogStatistics() {
    LocalStatisticsTracker& tracker = *LocalStatisticsTracker::Instance();
    Log::Info("{}\n{}", tracker.sessionData().InfoString(),
              tracker.trackingData().dialyMissionData.InfoString());
}

}  // namespace gravelark
