/*
 * Runs riders that are thrown back up when they drop into a hole instead of dying there. The
 * controller checks each unit's position: one left behind falls for good, one too deep gets
 * ThowUp(), and from then on Climb() replaces the normal game step until the rider is above the
 * ground with no wall in front. Cars and bombs remain deadly unless they burst into a coin. The
 * controller also starts the riders' sound and the speed-up in Setup() and ends both in Clear().
 */
#include "horde/forms/rider.h"

#include "foundation/sound/music_manager.h"
#include "horde/encounters.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;

constexpr FormTraits kRider{
    .type = BonusType::RiderZ, .questName = "riderz", .objectPrefix = "RiderZ_", .arc = {0.6f, 5}};

// The first way to ride is drawn 50 times in 99.
constexpr int kFirstStyleChances = 50;
constexpr int kStyleChances = 99;

// A rider below this map y is thrown up.
constexpr float kThrowUpDepth = -2;
constexpr float kCeilingProbe = 1000;  // world units
constexpr float kWallProbe = 0.2f;     // map units
// Times the run speed: how fast a rider climbs, and the velocity that its body keeps meanwhile.
constexpr float kClimbPace = 3;
constexpr float kClimbMomentum = 2;

}  // namespace

RiderZObject::RiderZObject() : ZombieObject(kRider) {}

void RiderZObject::Setup(int alignIdx, int unitId) {
    ZombieObject::Setup(alignIdx, unitId);
    // The upper bound is not drawn, so COUNT itself is never a look. The number has to be known
    // before the animation below, whose name contains it.
    riderID = Random::Range(ToInt(RiderType::Type1), ToInt(RiderType::COUNT));
    // A rider can be reused after leaving in the middle of a climb; the flag would make its first
    // step a climb.
    m_bThowingUp = false;
    PlayOnce(Numbered("Xuathien_Rider_", riderID));
    // Draws 0 to 98: the 50 values from 0 to 49 give "Move_Rider_", the other 49 give "Rider_".
    moveAnimPrefix = Random::Range(0, kStyleChances) < kFirstStyleChances ? "Move_Rider_" : "Rider_";
    riderSmoke->SetActive(false);
    SwitchOnFromLevel(1, *lvl1Radar);
}

void RiderZObject::PlayDefaultAnim(bool bForce) {
    if (!currentAvatar || (!bForce && IsShowing("Move"))) return;
    // "Rider_1" is part of the jump's name, and `PlayAnim` would leave the rider in its last pose.
    if (IsShowing("Jump")) currentAvatar->ClearTracks();
    PlayAnim(Numbered(moveAnimPrefix, riderID), true);
}

void RiderZObject::PlayShortJumpAnim() {
    PlayJumpAnim(Numbered("Jump_Rider_", riderID), TypeSound::Rider_Jump);
}

void RiderZObject::OnGameStep(float dtTime) {
    if (m_bThowingUp) {
        Climb(dtTime);
    } else {
        ZombieObject::OnGameStep(dtTime);
    }
}

void RiderZObject::ThowUp() {
    // The controller calls this again on each check while the rider is still too deep. Only the
    // first call may move it, or it would be set back to the start of its climb.
    if (std::exchange(m_bThowingUp, true)) return;
    rigidbody2D().SetGravityScale(0);
    const PhysicsWorld& physics = PhysicsWorld::Instance();
    const Collider* above =
        physics.Raycast(physics.PositionOf(GetTransform()), {0, 1}, kCeilingProbe, layers::kSolid);
    // With nothing solid overhead the climb still goes on, from where the rider is and without the
    // sound.
    if (!above) return;
    if (const auto* object = above->GetObject().GetComponent<BaseObject>()) {
        // The ray found the ground above the rider. Placing the rider at that object's left edge,
        // level with its underside, puts it in the open beside the wall that it then climbs.
        SetMapPos({LeftOf(*object), object->AnchoredRect().min.y / GAME_UNIT});
    }
    PlaySound(TypeSound::Rider_ThowUp);
}

void RiderZObject::Climb(float dtTime) {
    // At a run speed of 6 and a step of 0.02 s this is 3 * 6 * 0.02 = 0.36 map units, more than
    // the 0.2 of kWallProbe.
    const float stride = kClimbPace * Gameplay::Instance()->GetCurrenMoveXSpeed() * dtTime;
    const Vector2 next = NextMapPos(dtTime) + stride;
    // At speed one step goes further than the probe reaches, and would take the rider into the ground.
    const float reach = m_mapPos.y < 0 ? std::max(kWallProbe, next.x - m_mapPos.x) : kWallProbe;
    // The wall is tested before the height, so a rider already above y = 0 keeps climbing while
    // something stands in front of it. It goes straight up, held against the wall's left side.
    if (const BaseObject* wall = FindFrontObject(0, reach)) {
        rigidbody2D().SetGravityScale(0);
        rigidbody2D().SetVelocity({0, kClimbMomentum * RunVelocity()});
        SetMapPos({LeftOf(*wall), m_mapPos.y + stride});
    } else if (m_mapPos.y < 0) {
        SetMapPos(next);
    } else {
        // The climb is over: normal steps and gravity come back, and the old jump is ended before
        // the hop.
        m_bThowingUp = false;
        rigidbody2D().SetGravityScale(Gameplay::Instance()->GameUnitScaled());
        EndJump();
        Hop();
    }
}

float RiderZObject::LeftOf(const BaseObject& object) const {
    // The rider's position is the middle of its feet, so it stops half its width before the edge:
    // 22 canvas pixels for a rider 44 wide. The division turns pixels into map units.
    return (object.AnchoredRect().min.x - GetTransform().Size().x / 2) / GAME_UNIT;
}

void RiderZObject::OnTouchHuman(HumanObject& human) {
    human.Kill(nullptr);
    PlayOnce(Numbered("Collide_Rider_", riderID));
    SignalEaten();
}

void RiderZObject::OnHitParkedVehicle(VehicleObject& vehicle) {
    PlayOnce(Numbered("Collide_Rider_", riderID));
    Push(vehicle, unitId(), nullptr);
}

void RiderZObject::OnHitMovingCar(MovingCar& car) {
    if (BurstsIntoCoin(car)) return;
    Fall(DeathBy(car));
    Crash(car);
}

void RiderZObject::OnTouchBomb(BombObject& bomb) {
    if (BurstsIntoCoin(bomb)) return;
    bomb.Explosion();
    Fall(DeathReason::Bomb);
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, m_type);
}

void RiderZObject::Fall(DeathReason reason) {
    PlaySound(TypeSound::Death_Zombie_Bonus_Rider);
    // Goes straight to the game and not through DieWithReason(), so no spawning check can hold it
    // up.
    Gameplay::Instance()->SignalKillZombie(this, reason);
}

void RiderZController::Setup(int initZombieCount, Vector2 initMapPos) {
    ZombieController::Setup(initZombieCount, initMapPos);
    MusicManager::Instance().PlaySound(MusicManager::Instance().riderExistSound);
    Gameplay::Instance()->GainMotorSpeedUp(true);
}

void RiderZController::Clear() {
    ZombieController::Clear();
    MusicManager::Instance().StopSound(MusicManager::Instance().riderExistSound);
    Gameplay::Instance()->GainMotorSpeedUp(false);
}

void RiderZController::KillOutBoundZombie() {
    ForEachUnit([](ZombieObject& unit, int) {
        // The cast relies on this controller holding riders only.
        auto& rider = static_cast<RiderZObject&>(unit);
        // Being left behind is tested first, so a rider that is also in a hole dies and is not
        // thrown up.
        if (IsLeftBehind(rider)) {
            rider.Fall(DeathReason::BeBlocked);
        } else if (rider.mapPos().y < kThrowUpDepth) {
            rider.ThowUp();
        }
    });
}

}  // namespace gravelark
