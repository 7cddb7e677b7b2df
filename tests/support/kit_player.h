// A player on an empty interface canvas, for tests and pictures of single widgets.
#pragma once

#include "foundation/kit/kit.h"
#include "support/headless_player.h"

namespace gravelark {

struct KitPlayer : HeadlessPlayer {
    GameObject& scene = GameObject::Create("Scene");
    GameObject& canvas = kit::InterfaceCanvas(scene);

    // Lets views finish their animations.
    void Settle() { Seconds(0.4f); }
};

}  // namespace gravelark
