/*
 * Sets the scale of the physics space and then builds the layer table from nothing: the pairs that
 * may meet are named, and whatever is not named passes through.
 */
#include "run/world/world_layers.h"

#include <limits>

#include "data/game_defines.h"
#include "platform/physics/physics_world.h"

namespace gravelark {

void SetUpWorldPhysics(Transform& objectHolder, float canvasScale) {
    using namespace layers;
    constexpr LayerMask kAll = std::numeric_limits<LayerMask>::max();
    constexpr LayerMask kTargets = kDefault | kObstacle | kMoving;

    PhysicsWorld& physics = PhysicsWorld::Instance();
    physics.SetSpace(objectHolder, canvasScale, GameDefines::GAME_UNIT);
    // Has to come before the pairs below, as it would wipe them out.
    physics.SetLayersMeet(kAll, kAll, false);
    physics.SetLayersMeet(kPlayer, kTargets | kPickup | kGround, true);
    physics.SetLayersMeet(kWave, kTargets | kPickup, true);
    physics.SetLayersMeet(kRadar, kTargets, true);
    physics.SetLayersMeet(kMagnet, kPickup, true);
}

}  // namespace gravelark
