// The parts of a theme that move by themselves: endless rows of tiles, and decorations that drift by once.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

// Lays its children side by side and moves them left, whether or not a run is being played. A tile that
// has left the screen goes to the end of the row.
class ScrollingBGTile : public Component {
public:
    explicit ScrollingBGTile(float shareOfRunSpeed) : speedOffset(shareOfRunSpeed) {}

private:
    void Start() override;
    void Update() override;
    void LayOut();

    float speedOffset;
    std::vector<Handle<Transform>> scrollTiles;  // left to right
    float m_firstX = 0;
};

// Drifts left while a run is played, and starts over whenever play resumes.
class DecoObject : public Component {
public:
    enum class LAYER { LAYER_1, LAYER_2, LAYER_3 };

    explicit DecoObject(LAYER layer) : layerType(layer) {}

    // Brings it back to where it started.
    void Restart();

private:
    void Start() override;
    void FixedUpdate() override;

    LAYER layerType;
    Vector2 startPosition{};
    bool m_started = false;
    float eslapedTime = 0;
};

}  // namespace gravelark
