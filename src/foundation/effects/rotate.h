// A decorative bobbing and spinning motion.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

class Rotate : public Component {
public:
    void Start() override;

    bool doLevitate = false;
    float magnitude = 0;  // world units
    float frequency = 0;  // degrees of phase a second
    bool doRotate = false;
    float angles = 0;  // degrees a frame, whatever the frame's length

private:
    void Update() override;

    Vector2 m_initialPos{};
};

}  // namespace gravelark
