/*
 * Plays out what happens to a bomb on the road. Explosion, ninja cut and ghost freeze differ only
 * in sound and animation and share Blast(), which deactivates the bomb when the animation
 * completes, while TurnIntoGold() replaces it with coins. Leaving the screen also deactivates it
 * and signals a skipped bomb to the quests. Setup() has to run before a blasted bomb is used
 * again, because Blast() leaves the collider off.
 */
#include "run/objects/bomb_object.h"

#include "data/quests/quest_mgr.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"
#include "run/objects/object_helpers.h"

namespace gravelark {
namespace {

constexpr LayoutRange kBombCoins{16, 19};

}  // namespace

CircleCollider& BombObject::Collider() const {
    return *GetObject().GetComponent<CircleCollider>();
}

void BombObject::Awake() {
    PlayDefaultAnim(false);
}

void BombObject::Setup() {
    Collider().SetEnabled(true);
    SetFigureAwake(*skeletonAnimation(), false);
    PlayDefaultAnim(false);
}

void BombObject::PlayDefaultAnim(bool /*bForce*/) {
    skeletonAnimation()->SetAnimation("Idle_Bomb_2", true);
}

void BombObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (!HasLeftScreen(*this)) return;
    GetObject().SetActive(false);
    QuestMgr::SignalAction("skip_bomb", {ToString(Gameplay::Instance()->currentBonusType())});
}

void BombObject::Explosion() {
    Blast(TypeSound::Bomb_Exp, "Explosion");
}

void BombObject::CutByNinja() {
    Blast(TypeSound::Bomb_Slash, "Bomb_Ninja");
}

void BombObject::FreezeByGhost() {
    Blast(TypeSound::Bomb_Freeze, "Bomb_Ghost");
}

void BombObject::TurnIntoGold() {
    ReplaceWithCoins(*this, kBombCoins);
}

void BombObject::Blast(TypeSound sound, std::string_view animName) {
    Gameplay::Instance()->DoShake(kImpactShakeSeconds);
    // Switched off at once, so the bomb cannot be touched again while its animation is still
    // playing.
    Collider().SetEnabled(false);
    PlaySound(sound);
    // Clearing the road also sets off bombs that are still too far away to have woken.
    SetFigureAwake(*skeletonAnimation(), true);
    skeletonAnimation()->SetToSetupPose();
    PlayAnim(animName, false, [this] { OnExplosionDone(); });
}

void BombObject::OnExplosionDone() {
    GetObject().SetActive(false);
}

}  // namespace gravelark
