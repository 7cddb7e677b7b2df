// The developers' program: the game with the debug layer over it, which leads to the test benches.
#pragma once

#include "platform/scene/engine.h"

namespace gravelark {

// Starts with the loading screen, since that reads the saves and starts the services.
Program DebugProgram();

}  // namespace gravelark
