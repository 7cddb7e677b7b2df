/*
 * Floats each unit along an arc in time that sinks after a tap and then rises to the ceiling.
 * DoJump restarts the arc at the present height, and OnGameStep reads a target height from it,
 * corrects that for the road, the ceiling and whatever lies below, and steers there. The
 * controller only sees to the horizontal place and to the sound that lasts as long as the form.
 */
#include "horde/forms/balloon.h"

#include <limits>

#include "foundation/sound/music_manager.h"
#include "horde/encounters.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/random.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

constexpr FormTraits kBalloon{.type = BonusType::Balloons,
                              .questName = "balloon",
                              .objectPrefix = "Balloon_",
                              .marksMovingRoofs = false};

// A dip is this many map units deep, and back at its start after this many seconds.
constexpr float kDipDepth = 1;
constexpr float kDipTime = 1;
constexpr float kFloatCeiling = 2.5f;
constexpr float kGroundProbe = 0.1f;

constexpr float kFloatArrivalPixels = 24;
// The share of the run speed by which a unit that is ahead of its place may slow down.
constexpr float kMaxBraking = 0.5f;

}  // namespace

BalloonObject::BalloonObject() : ZombieObject(kBalloon) {}

void BalloonObject::Setup(int alignIdx, int unitId) {
    m_zoombieID = Random::Range(0, kSkinCount) + 1;
    // A draw of the unused skin is replaced by a second draw that has this skin's number as its
    // upper bound.
    if (m_zoombieID == kUnusedSkin) m_zoombieID = Random::Range(1, kUnusedSkin);
    ZombieObject::Setup(alignIdx, unitId);
    rigidbody2D().SetGravityScale(0);
    PlayOnce(WithSkin("Up_"));
    SwitchOnFromLevel(2, *lvl2Radar);
    // No target can lie above this value, so the first step counts as sinking and SoundTurn plays
    // the tap.
    prevYPos = std::numeric_limits<float>::max();
    flyStatus = FlyStatus::NONE;
    m_beginJumpY = m_mapPos.y;
}

bool BalloonObject::DoJump() {
    PlayOnce(WithSkin("Down_"));
    m_jumpTime = 0;
    m_beginJumpY = prevYPos = m_mapPos.y;
    return true;
}

void BalloonObject::EndJump() {
    // Mirrors the time about the middle of the dip: 0.3 becomes 0.7, while 0.8 is already on the
    // rise and stays.
    m_jumpTime = std::max(m_jumpTime, kDipTime - m_jumpTime);
}

void BalloonObject::SolveInGround() {
    EndJump();
    prevYPos = m_mapPos.y;
}

void BalloonObject::OnGameStep(float dtTime) {
    m_jumpTime += dtTime;
    float targetY = ArcHeight(kDipTime, -kDipDepth);
    // The turn is judged on the raw target, before the clamp below can flatten it at the road or
    // the ceiling.
    SoundTurn(targetY);
    if (targetY < 0) EndJump();
    if (targetY > kFloatCeiling) flyStatus = FlyStatus::NONE;
    targetY = std::clamp(targetY, 0.f, kFloatCeiling);

    if (IsHtttedDown()) {
        SolveInGround();
        // Something solid below must not be pressed into: on a roof at height 1.2 with a target of
        // 0.4, the unit aims at 1.2 while the mirrored time carries the arc upward.
        targetY = std::max(targetY, m_mapPos.y);
    } else {
        prevYPos = targetY;
    }
    SteerToHeight(targetY, dtTime);
    const Vector2 next = NextMapPos(dtTime);
    // The next position comes from NextMapPos and not from the clamped target, so it needs its own
    // clamp.
    SetMapPos({next.x, std::clamp(next.y, 0.f, kFloatCeiling)});
}

// The status keeps each sound to one play per turn. The rising sound needs a descent before it, so
// a unit that is already rising stays quiet.
void BalloonObject::SoundTurn(float targetY) {
    if (prevYPos > targetY && flyStatus != FlyStatus::DOWN) {
        PlayJumpSound(TypeSound::Balloon_Tap);
        flyStatus = FlyStatus::DOWN;
    } else if (prevYPos < targetY && flyStatus == FlyStatus::DOWN) {
        PlayJumpSound(TypeSound::Balloon_Up);
        flyStatus = FlyStatus::UP;
    }
}

bool BalloonObject::IsHtttedDown() const {
    const PhysicsWorld& physics = PhysicsWorld::Instance();
    return physics.Raycast(physics.PositionOf(GetTransform()), {0, -1},
                           kGroundProbe * Gameplay::Instance()->GameUnitScaled(),
                           layers::kGround | layers::kObstacle) != nullptr;
}

void BalloonObject::OnTouchHuman(HumanObject& human) {
    human.Kill(nullptr);
    SignalEaten();
}

void BalloonObject::OnHitMovingCar(MovingCar& car) {
    if (BurstsIntoCoin(car)) return;
    // A unit that is still spawning survives, but the car is crashed all the same.
    if (isSpawnDone()) Pop(DeathBy(car));
    Crash(car);
}

void BalloonObject::OnTouchBomb(BombObject& bomb) {
    if (BurstsIntoCoin(bomb)) return;
    bomb.Explosion();
    // While spawning, a unit sets the bomb off without dying and without a count in the
    // statistics.
    if (!isSpawnDone()) return;
    Pop(DeathReason::Bomb);
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, m_type);
}

void BalloonObject::Pop(DeathReason reason) {
    PlaySound(TypeSound::Death_Zombie_Bonus_Balloon);
    Gameplay::Instance()->SignalKillZombie(this, reason);
}

void BalloonController::Setup(int initZombieCount, Vector2 initMapPos) {
    ZombieController::Setup(initZombieCount, initMapPos);
    // This sound belongs to the whole life of the form, so Clear has to stop it.
    MusicManager::Instance().PlaySound(MusicManager::Instance().balloonExistSound);
}

void BalloonController::Clear() {
    ZombieController::Clear();
    MusicManager::Instance().StopSound(MusicManager::Instance().balloonExistSound);
}

void BalloonController::Steer(ZombieObject& unit, int /*slot*/, float placeX) {
    const float pull = PullVelocity(unit, placeX);
    if (Arrives(unit, placeX, kFloatArrivalPixels)) {
        // Only braking is limited. At a run speed of 6, a pull of -5 is held at -3 and the unit
        // still drives forward at 3; a forward pull passes unchanged.
        unit.Drive(RunVelocity() + std::max(pull, -kMaxBraking * RunVelocity()));
    } else {
        unit.SetVelocityX(RunVelocity() + pull);
    }
}

}  // namespace gravelark
