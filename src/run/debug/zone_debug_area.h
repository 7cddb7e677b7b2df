// A world object that outlines a stretch of the map, until all of it has left the screen.
#pragma once

#include "run/world/base_object.h"

namespace gravelark {

class ZoneDebugArea : public BaseObject {
public:
    // Its map position is its bottom left corner.
    static ZoneDebugArea& Build(GameObject& parent);

    // An outline has nothing to prepare.
    void Setup() {}
    // In map units.
    void SetSize(Vector2 size);
    void OnGameStep(float dtTime) override;

private:
    Vector2 m_mapSize{};
};

}  // namespace gravelark
