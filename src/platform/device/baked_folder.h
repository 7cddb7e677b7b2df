// Where the baked assets lie: share/gravelark beside the program's own folder, in the build tree and once
// installed.
#pragma once

#include <string>
#include <string_view>

namespace gravelark {

// The full path of a baked file, whether or not it exists.
std::string BakedPath(std::string_view relative);

}  // namespace gravelark
