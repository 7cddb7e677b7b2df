/*
 * Takes a killed unit out of play by switching its object off.
 */
#include "run/world/base_controller.h"

#include "run/world/base_player_object.h"

namespace gravelark {

void BaseController::SignalKillZombie(BasePlayerObject* zomObject) {
    zomObject->GetObject().SetActive(false);
}

}  // namespace gravelark
