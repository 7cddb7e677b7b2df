// A rig together with its baked sprites, ready to be drawn. It is read once in each launch.
#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/skeleton/rig.h"

namespace gravelark {

struct SkeletonData {
    std::string path;
    Rig rig;
    std::vector<Sprite> sprites;  // one for each of the rig's
    Rect bounds;                  // generous enough for every pose

    // Null for a rig that is missing or malformed, which is logged once.
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
};

}  // namespace gravelark
