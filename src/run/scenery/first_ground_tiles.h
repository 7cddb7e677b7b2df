// A strip of the ground that the horde runs on in the menu; its children are its tiles. It loops until a run
// starts, and then leaves with the rest of the world.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

class FirstGroundTiles : public Component {
public:
    // Takes the ground of the current theme.
    void GetTiles();
    void StopScroll() { isStoped = true; }
    void ResetScroll();
    // Follows the scroll of the world and not the clock, so that no gap opens behind the start of the road
    // while the horde is held up.
    void Slide(float mapUnits);

    // In the pixels of the objects' holder.
    Rect AnchoredRect() const;

private:
    void Awake() override;
    void Start() override { GetTiles(); }
    void Update() override;

    Vector2 initPosition{};
    float m_looped = 0;  // pixels
    bool isStoped = false;
};

}  // namespace gravelark
