// Reads a .rig file, and checks it against the sprites that there are.
#pragma once

#include "platform/skeleton/rig.h"
#include "platform/skeleton/rig_text.h"

namespace gravelark {

struct RigSources {
    ReadRigFile read;
    std::function<bool(const std::string& sprite)> hasSprite;
    // The full names of the sprites directly in a folder, which is given with its closing slash.
    std::function<std::vector<std::string>(const std::string& folder)> spritesIn;
};

// `path` is a resource path such as "rigs/zombie". Throws RigError.
Rig ParseRig(const std::string& path, const RigSources& sources);

}  // namespace gravelark
