// Bakes the drawings of one atlas group into pages and their part of the sprite index.
#pragma once

#include <vector>

#include "files.h"

namespace gravelark {

// Writes <baked>/atlases/<group>-<page>.png, and returns the group's lines of the index.
std::string BakeAtlas(const Path& assets, const std::vector<Path>& drawings, const Path& baked,
                      const std::string& group);

}  // namespace gravelark
