// Runs a program in a window on a desktop. The mouse is the finger and its wheel scrolls, Escape is the back
// key, resizing turns the device, losing the focus pauses, and closing the window or SIGTERM quits.
#pragma once

#include <optional>

#include "platform/scene/engine.h"
#include "platform/scene/math.h"

namespace gravelark {

// Returns the exit code. Without a display or the baked assets, it says so on stderr.
int RunOnDesktop(const Program& program);

// The real outside world.
Host MakeDesktopHost();

// A new window's size on a display with this much usable room, if it is known: 1280 by 720, or 720 by 1280
// on a display taller than wide, made smaller to fit within nine tenths of the room.
glm::ivec2 FirstWindowSize(std::optional<glm::ivec2> room);

}  // namespace gravelark
