// The game as a player launches it: the boot scene, the loading screen, and the run with all its screens.
#pragma once

#include "app/game_scene.h"
#include "platform/scene/engine.h"

namespace gravelark {

// The scene "MainGame_AfterLoad".
GameScene BuildMainScene(GameObject& root);

// Starts in the boot scene.
Program GameProgram();

}  // namespace gravelark
