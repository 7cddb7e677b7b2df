// Runs a program in a window on a desktop. The mouse is the finger and its wheel scrolls, Escape is the back
// key, resizing turns the device, losing the focus pauses, and closing the window or SIGTERM quits.
#pragma once

#include "platform/scene/engine.h"

namespace gravelark {

// Returns the exit code. Without a display or the baked assets, it says so on stderr.
int RunOnDesktop(const Program& program);

// The real outside world.
Host MakeDesktopHost();

}  // namespace gravelark
