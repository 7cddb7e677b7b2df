// The map editor as a program.
#pragma once

#include <string>

#include "platform/scene/engine.h"

namespace gravelark {

// It reads and saves the level files in `folder`, which ends in a slash.
Program EditorProgram(std::string folder);

}  // namespace gravelark
