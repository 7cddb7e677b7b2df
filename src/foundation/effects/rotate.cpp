/*
 * Swings the object around the height it had at Start and turns it by a fixed step per frame.
 */
#include "foundation/effects/rotate.h"

#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace gravelark {

void Rotate::Start() {
    m_initialPos = GetTransform().Position();
}

void Rotate::Update() {
    Transform& transform = GetTransform();
    if (doLevitate) {
        // A frequency of 90 takes 360 / 90 = 4 seconds for a full swing.
        const auto wave = static_cast<float>(std::sin(Time::Now() * frequency * kDegreesToRadians));
        transform.SetPosition({transform.Position().x, m_initialPos.y + magnitude * wave});
    }
    if (doRotate) transform.SetLocalRotation(std::fmod(transform.LocalRotation() + angles, 360.f));
}

}  // namespace gravelark
