// The coin magnet: an area on a unit that draws coins in.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

class Absorb_Diamond_Trigger : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gravelark
