// The map editor as a program.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/engine.h"

namespace gravelark {

// With `sources`, a folder that ends in a slash, it reads and saves the level files there alone. Without, it
// lists the packed levels and the user's own, and saves in the levels/ of the save folder, where a run
// finds them first.
Program EditorProgram(std::optional<std::string> sources);

// The levels/ of `folder`, with its closing slash, when `folder` holds the game's sources: levels/ beside
// tables/level_versions.csv, as assets/ does. The packed folder does not count.
std::optional<std::string> LevelSourcesIn(const std::string& folder);

}  // namespace gravelark
