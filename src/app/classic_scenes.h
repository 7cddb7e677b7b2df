// The older menu's chain: the entry screen, the scene "MainMenu", and the run in a scene of its own. It
// shares its save with the game.
#pragma once

#include "platform/scene/engine.h"

namespace gravelark {

// Starts in the entry screen.
Program ClassicProgram();

}  // namespace gravelark
