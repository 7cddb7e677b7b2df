#include "run/objects/ufo_object.h"

#include "data/quests/quest_mgr.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"
#include "run/objects/object_helpers.h"
#include "run/scenery/ground_object.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

constexpr float kSecondsBetweenDrops = 1;
constexpr float kTopSpeed = 4;
// The map x at which the saucer lets the road come to it. Further on it would leave the screen, and then
// the road that has been built, and never drop.
constexpr float kFurthestAhead = 3;
constexpr float kRayLength = 1000;

}  // namespace

void UFOObject::Setup(int zomPerSpawn, int spawnCount, bool bInvisible) {
    GetObject().SetActive(true);
    m_zomPerSpawn = zomPerSpawn;
    m_spawnCount = spawnCount;
    m_timeFactor = kSecondsBetweenDrops;
    SetFigureAwake(skeletonGraphic(), bInvisible);
}

void UFOObject::PlayAnim(std::string_view animName, bool bLoop, AnimCallback /*onComplete*/) {
    skeletonGraphic().SetAnimation(animName, bLoop);
}

void UFOObject::OnGameStep(float dtTime) {
    const bool arrived = m_mapPos.x >= 0;
    if (arrived && m_timeFactor < kSecondsBetweenDrops) {
        m_timeFactor += dtTime;
    } else if (arrived && IsOverWideGround()) {
        Drop();
    } else {
        Move(dtTime);
    }
}

// Each step of flight starts the animation anew, so its beam opens only while the saucer hovers.
void UFOObject::Move(float dtTime) {
    PlayAnim("Move", true);
    const float speed = std::min(kTopSpeed, Gameplay::Instance()->GetCurrenMoveXSpeed());
    SetMapPos({std::min(m_mapPos.x + speed * dtTime, kFurthestAhead), m_mapPos.y});
}

bool UFOObject::IsOverWideGround() const {
    const PhysicsWorld& physics = PhysicsWorld::Instance();
    const Collider* below =
        physics.Raycast(physics.PositionOf(layoutRect()), {0, -1}, kRayLength, layers::kGround);
    const auto* ground = below ? below->GetObject().GetComponent<GroundObject>() : nullptr;
    return ground && ground->mapSize().x >= std::trunc(Gameplay::Instance()->GetCurrenMoveXSpeed()) + 1;
}

void UFOObject::Drop() {
    Gameplay& gameplay = *Gameplay::Instance();
    --m_spawnCount;
    m_timeFactor = 0;
    if (gameplay.CountZombie() > 0) QuestMgr::SignalAction("ufo_clone");
    for (int unit = 0; unit < m_zomPerSpawn; ++unit) gameplay.SignalGainZombie(m_mapPos);
    if (m_spawnCount > 0) return;
    if (skeletonGraphic().Enabled()) PlayEffect(effects::kSaucerLeaves, *this);
    GetObject().SetActive(false);
}

}  // namespace gravelark
