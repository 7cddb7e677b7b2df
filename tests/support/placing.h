// Sets out objects for tests of the engine layer. With the default camera and screen, a world unit is a
// screen pixel and the origin is the middle of the screen.
#pragma once

#include "platform/scene/game_object.h"

namespace gravelark {

inline GameObject& Place(GameObject* parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetAnchoredPosition(position).SetSizeDelta(size);
    return object;
}

}  // namespace gravelark
