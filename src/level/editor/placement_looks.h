// What the map editor calls a placement, and the figures that stand for it in the preview.
#pragma once

#include <string>
#include <vector>

#include "data/config/level_config.h"
#include "platform/scene/math.h"

namespace gravelark {

// A number that is no kind is given in figures.
std::string KindName(ObjectType kind);
// "Vehicle.CAR", "Human x 3"
std::string PlacementCaption(const PlacementObjectInfo& placement);
// What `Count` means for a kind.
std::string_view CountCaption(ObjectType kind);

struct PreviewFigure {
    std::string_view rig;
    std::string animation;
    Vector2 offset;  // map units from the placement's cell
    int skin = 0;    // 0 for a rig without numbered skins
};

// Back to front, about where a run puts them. Of what a run draws at random, this shows one example.
std::vector<PreviewFigure> PreviewFigures(const PlacementObjectInfo& placement);

}  // namespace gravelark
