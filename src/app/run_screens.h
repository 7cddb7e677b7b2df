// The wiring around a run that the game and the older menu's chain share.
#pragma once

#include "frontend/results/ui_result.h"

namespace gravelark {

class BackBtnManager;
class Gameplay;
struct RunHooks;

BackBtnManager& AddBackKey(GameObject& root, RunHooks& hooks);

// Going home from the result shows the view "MainMenu".
UIResult& AddResult(GameObject& canvas, Gameplay& gameplay, BackBtnManager& backKey, UIResult::Exits exits);

}  // namespace gravelark
