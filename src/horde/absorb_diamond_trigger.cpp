#include "horde/absorb_diamond_trigger.h"

#include "platform/physics/collider.h"
#include "run/objects/diamond_object.h"
#include "run/objects/object_helpers.h"

namespace gravelark {

void Absorb_Diamond_Trigger::OnTriggerEnter(Collider& other) {
    auto* coin = other.GetObject().GetComponent<DiamondObject>();
    // A coin in flight passes the magnets of the whole horde, and is heard once.
    if (!Enabled() || !coin || coin->HasGone()) return;
    coin->AbsorbByPlayer(GetTransform());
    PlaySound(TypeSound::Gold_Magnet);
}

}  // namespace gravelark
