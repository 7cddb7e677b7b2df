// The owner of something timed: a routine, a tween, a delayed call, an animation callback.
#pragma once

#include "platform/scene/handle.h"

namespace gravelark {

class GameObject;

// Lasts from now until the object is next deactivated (itself or through a parent) or destroyed. A pooled
// object that is put back and taken out again therefore starts with nothing running.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(GameObject& owner);

    // The object while the lifetime lasts, else null.
    GameObject* Owner() const;
    bool Alive() const { return Owner() != nullptr; }

private:
    Handle<GameObject> m_owner;
    std::uint32_t m_deactivations = 0;
};

}  // namespace gravelark
