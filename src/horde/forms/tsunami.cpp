/*
 * Moves a wave along the road and drags the plain horde behind it. The controller sets the wave's
 * position in OnGameStep() and lets ChopX() pull the units after it, with their own velocity and
 * gravity switched off; the wave object itself only plays animations and answers contacts. A tap
 * restarts a small lift from the current height, so quick taps carry the wave upwards. Without a
 * wave, before Setup() or after Clear(), the steps do nothing.
 */
#include "horde/forms/tsunami.h"

#include "data/quests/quest_mgr.h"
#include "foundation/sound/music_manager.h"
#include "horde/encounters.h"
#include "platform/physics/collider.h"
#include "platform/scene/log.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;

constexpr float kShareOfRunSpeed = 0.8f;
constexpr int kFastLevel = 3;
constexpr float kFastFactor = 1.5f;
constexpr float kMaxSpeed = 7.6f;

// A tap lifts the wave by this many map units, in this many seconds.
constexpr float kLift = 0.25f;
constexpr float kLiftTime = 0.25f;
constexpr float kCeiling = 3;

// Each slot stands a hundredth of a map unit behind the one before, so slot 10 trails the wave by
// only 0.1.
constexpr float kSlotPixels = 0.01f * GAME_UNIT;
// How much faster than the wave the units catch up with it.
constexpr float kPullFactor = 1.25f;
constexpr float kWakeX = 9;

// Steps towards a point without overshooting it: from (0, 0) to (10, 0) with a step of 4 gives (4,
// 0). When both points are the same the first case returns, so nothing is divided by zero.
Vector2 Approach(Vector2 from, Vector2 to, float maxStep) {
    const float distance = Length(to - from);
    return distance <= maxStep ? to : Lerp(from, to, maxStep / distance);
}

}  // namespace

void TsunamiObject::PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete) {
    SkeletonAnimation* skeleton = skeletonAnimation();
    if (skeleton && !skeleton->IsRunning(animName))
        skeleton->SetAnimation(animName, bLoop, std::move(onComplete));
}

void TsunamiObject::PlayDefaultAnim(bool /*bForce*/) {
    // Sets the animation directly, since PlayAnim() would skip it if one of that name were
    // running.
    if (SkeletonAnimation* skeleton = skeletonAnimation()) skeleton->SetAnimation("Idle_1", true);
}

void TsunamiObject::DoScaleDown() {
    PlayAnim("Down", false, [this] { OnScaleDownDone(); });
}

// No movement here: the controller places the wave, and a step of its own would compete with that.
void TsunamiObject::OnGameStep(float /*dtTime*/) {
    WakeAnimationWithin(kWakeX);
}

void TsunamiObject::OnContactBegan(const Collision& collision) {
    GameObject& other = collision.collider.GetObject();
    if (auto* human = other.GetComponent<HumanObject>()) {
        human->KillByTornado(GetTransform());
    } else if (auto* vehicle = other.GetComponent<VehicleObject>()) {
        vehicle->FlipByTornado(GetTransform());
        QuestMgr::SignalAction("tsunami_destroy", {"vehicle"});
    } else if (auto* car = other.GetComponent<MovingCar>()) {
        car->FlipByTornado(GetTransform());
        QuestMgr::SignalAction("tsunami_destroy", {"moving"});
    } else if (auto* bomb = other.GetComponent<BombObject>()) {
        bomb->Explosion();
        QuestMgr::SignalAction("tsunami_destroy", {"bomb"});
        Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, m_type);
    }
}

void TsunamiController::Setup(int initZombieCount, Vector2 initMapPos) {
    ZombieController::Setup(initZombieCount, initMapPos);
    MusicManager::Instance().PlaySound(MusicManager::Instance().tsunamiSound);
    Gameplay& game = *Gameplay::Instance();
    m_tsunamiObject = game.SpawnWorldObject<TsunamiObject>();
    m_tsunamiObject->SetMapPos(initMapPos);

    // The speed is fixed for the whole ride, and later changes of the run speed do not reach it.
    // At a run speed of 6 the wave moves at 4.8, or 7.2 from level 3; at 7 with the upgrade, 8.4
    // is cut to 7.6.
    const float upgrade = game.GetBonusLevel(BonusType::Tsunami) >= kFastLevel ? kFastFactor : 1;
    m_speedMapX = std::min(game.GetCurrenMoveXSpeed() * kShareOfRunSpeed * upgrade, kMaxSpeed);
    // Heights are counted from here, so the wave starts at road level with one lift, whatever the
    // y it was given.
    m_beginJumpY = m_jumpTime = 0;
}

void TsunamiController::Clear() {
    if (m_tsunamiObject) {
        MusicManager::Instance().StopSound(MusicManager::Instance().tsunamiSound);
        m_tsunamiObject->GetObject().SetActive(false);
        // An empty handle is what makes the other steps return early, and keeps a second Clear()
        // from stopping the sound again.
        m_tsunamiObject = {};
    }
    ZombieController::Clear();
}

void TsunamiController::ProcessJump(int /*dtTimeStep*/) {
    if (!m_pendingTap || !m_tsunamiObject) return;
    m_pendingTap = false;
    // The new lift starts from the present height, so a tap at the crest of a lift from 0 aims for
    // 0.5 instead of 0.25.
    m_beginJumpY = m_tsunamiObject->mapPos().y;
    m_jumpTime = 0;
    m_tsunamiObject->DoScaleUp();
    Log::Info("JUMP TSUNAMI");
    PlaySound(TypeSound::Tsunami_Tap);
}

void TsunamiController::OnGameStep(float dtTime) {
    if (!m_tsunamiObject) return;
    m_jumpTime += dtTime;
    // The position is set by hand below; any velocity left in the body would be added to it.
    m_tsunamiObject->rigidbody2D().SetVelocity({0, 0});
    const float fromCrest = m_jumpTime / kLiftTime - 1;
    // A parabola with its crest at kLiftTime. From a height of 1 it reaches 1.25 after 0.25 s, is
    // back at 1 after 0.5 s and down to 0.25 after 0.75 s, then falls ever faster until the clamp
    // holds it at the road.
    const float y = m_beginJumpY + kLift * (1 - fromCrest * fromCrest);
    m_tsunamiObject->SetMapPos(
        {m_tsunamiObject->mapPos().x + dtTime * m_speedMapX, std::clamp(y, 0.f, kCeiling)});
}

float TsunamiController::ChopX(float dtTime) {
    if (!m_tsunamiObject) return 0;
    const Vector2 wave = m_tsunamiObject->GetTransform().AnchoredPosition();
    // In canvas pixels, like the anchored positions. At a wave speed of 4.8 a unit covers up to 6
    // map units a second, so one that lags gains on the wave.
    const float maxStep = dtTime * GAME_UNIT * m_speedMapX * kPullFactor;
    ForEachUnit([&](ZombieObject& unit, int slot) {
        unit.rigidbody2D().SetVelocity({0, 0});
        unit.rigidbody2D().SetGravityScale(0);
        const Vector2 place{wave.x - slot * kSlotPixels, wave.y};
        // The step covers both axes, so the units rise and sink with the wave as well as follow
        // it.
        unit.SetMapPos(Approach(unit.GetTransform().AnchoredPosition(), place, maxStep) / GAME_UNIT);
    });
    return wave.x / GAME_UNIT;
}

}  // namespace gravelark
