/*
 * Gives each unit a second jump and lets upgrades decide how it meets bombs and vehicles. DoJump()
 * settles m_bCanAirJump, which Arc() then reads to choose the shape of the jump. At a distance,
 * the radar spots a bomb and fires a pooled shuriken, which blows the bomb up or vanishes when its
 * flight ends. In contact, the chance of a coin comes first for bombs and moving cars, then the
 * upgrade level chooses between cutting and dying.
 */
#include "horde/forms/ninja.h"

#include "data/quests/quest_mgr.h"
#include "horde/encounters.h"
#include "platform/physics/collider.h"
#include "platform/scene/effect_pool.h"
#include "platform/scene/log.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

constexpr FormTraits kNinja{
    .type = BonusType::Ninja, .questName = "ninja", .objectPrefix = "Ninja_", .arc = {0.6f, 5}};
constexpr JumpArc kAirJump{0.6f, 3};

constexpr int kCutsBombsLevel = 1;
constexpr int kCutsVehiclesLevel = 2;
constexpr float kShurikenFlightTime = 1;

}  // namespace

NinjaObject::NinjaObject() : ZombieObject(kNinja) {}

void NinjaObject::Setup(int alignIdx, int unitId) {
    ZombieObject::Setup(alignIdx, unitId);
    SwitchOnFromLevel(1, *radarObject);
}

void NinjaObject::OnReuse() {
    ZombieObject::OnReuse();
    // Units are reused, so a jump left over from the last run must not carry over.
    m_bCanAirJump = false;
    // Those that were in flight when the ninja left.
    for (auto* shuriken : GetObject().GetComponentsInChildren<Shuriken_Trigger>()) shuriken->Vanish();
}

void NinjaObject::PlayDefaultAnim(bool bForce) {
    // Without force, a run that is already showing is left alone, so it does not start again from
    // its first frame.
    if (bForce || !IsShowing("Move")) PlayAnim("Move", true);
}

// DoJump() has already changed the flag when a jump begins: true means the jump left the ground,
// false means it is the one in the air.
JumpArc NinjaObject::Arc() const {
    return m_bCanAirJump ? kNinja.arc : kAirJump;
}

bool NinjaObject::DoJump() {
    if (HasBeenKilled()) return false;
    if (HoldJump()) return true;
    const bool onGround = StandsOnGround();
    // Off the ground with the air jump spent, a tap starts nothing. A ninja that is still spawning
    // gets past this check, so it can jump before it has landed.
    if (!onGround && isSpawnDone() && !m_bCanAirJump) return !m_canKeepJump;
    if (m_bJumping && !m_bCanAirJump) return true;

    // A tap on the ground sets the flag and takes the first-jump branch. A second tap in the air
    // finds m_bJumping set, clears the flag and takes the double-jump branch; a third is turned
    // away above. This must come before BeginJump(), because the arc depends on it.
    m_bCanAirJump = onGround;
    if (m_bJumping) {
        if (isLeader()) QuestMgr::SignalAction("ninja_x2jump");
        PlayJumpSound(TypeSound::Ninja_Double_Jump);
        PlayLongJumpAnim();
    } else {
        PlayJumpSound(TypeSound::Ninja_Jump);
        PlayShortJumpAnim();
    }
    BeginJump();
    return true;
}

void NinjaObject::DieWithReason(DeathReason reason) {
    if (!isSpawnDone()) return;
    PlaySound(TypeSound::Death_Zombie_Bonus_Ninja);
    BeginDeath(reason, "Die");
}

// A killed ninja keeps moving, so without this check its body would go on touching humans, bombs
// and vehicles.
bool NinjaObject::Notices(const Collision& collision) const {
    return !HasBeenKilled() && ZombieObject::Notices(collision);
}

void NinjaObject::Slash() {
    PlayOnce("Level3");
    QuestMgr::SignalAction("cut_object", {kNinja.questName});
}

void NinjaObject::OnTouchHuman(HumanObject& human) {
    human.Kill(nullptr);
    PlayOnce("Collide");
    SignalEaten();
    Record(COLLECT_ACTION::INGAME_EAT_HUMAN, m_type);
}

void NinjaObject::OnHitParkedVehicle(VehicleObject& vehicle) {
    if (BonusLevel() >= kCutsVehiclesLevel) {
        vehicle.CutToPiecesByNinja(GetTransform());
        Slash();
        QuestMgr::SignalAction("ninja_destroy");
    } else if (Push(vehicle, unitId(), nullptr)) {
        Log::Error("Ninja: Hit normal");
    }
}

void NinjaObject::OnHitMovingCar(MovingCar& car) {
    if (BurstsIntoCoin(car)) return;
    if (BonusLevel() >= kCutsVehiclesLevel) {
        car.CutToPiecesByNinja();
        PlaySound(TypeSound::Slash_Car_4);
        Slash();
        return;
    }
    // While the ninja is spawning, DieWithReason() does nothing, so the crash and this sound are
    // then the whole effect.
    PlaySound(TypeSound::Death_Zombie_Bonus_Ninja);
    Crash(car);
    DieWithReason(DeathBy(car));
}

void NinjaObject::OnTouchBomb(BombObject& bomb) {
    // The coin is drawn before the level is looked at, so even a ninja without upgrades can
    // survive a bomb.
    if (Gameplay::Instance()->RandomCoinBomb()) {
        GainOneCoin();
        QuestMgr::SignalAction("bomb_coin");
        bomb.Explosion();
    } else if (BonusLevel() < kCutsBombsLevel) {
        DieWithReason(DeathReason::Bomb);
        PlaySound(TypeSound::Death_Zombie_Bonus_Ninja);
        bomb.Explosion();
    } else {
        PlaySound(TypeSound::Slash_Car_4);
        bomb.CutByNinja();
        QuestMgr::SignalAction("debomb", {kNinja.questName});
        Slash();
        Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, m_type);
    }
}

void Ninja_Lv1_Trigger::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().GetComponent<BombObject>()) return;
    FireShuriken(other.GetTransform());
    // Relies on the radar being a child of the ninja, as the template builds it.
    GetObject().GetComponentInParent<NinjaObject>()->ThrowShuriken();
}

void Ninja_Lv1_Trigger::FireShuriken(const Transform& targetBomb) {
    PlaySound(TypeSound::Ninja_Throw_Shuriken);
    GameObject& shuriken = *EffectPool::Take(shurikenPrototype);
    // The radar's parent is the ninja, so OnReuse() can find shurikens in flight among its
    // children.
    shuriken.SetParent(GetObject().Parent());
    shuriken.GetTransform().SetPosition(GetTransform().Position());
    Tween::Move(shuriken, targetBomb.Position(), kShurikenFlightTime, true).OnComplete([&shuriken] {
        shuriken.GetComponent<Shuriken_Trigger>()->Vanish();
    });
}

// A hit, the end of the flight and the reuse of the ninja all lead here. Detaching matters because
// a shuriken that stayed a child would still belong to the ninja that threw it.
void Shuriken_Trigger::Vanish() {
    GetObject().SetActive(false);
    GetObject().SetParent(nullptr);
}

void Shuriken_Trigger::OnTriggerEnter(Collider& other) {
    auto* bomb = other.GetObject().GetComponent<BombObject>();
    if (!bomb) return;
    bomb->Explosion();
    Vanish();
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, BonusType::Ninja);
}

}  // namespace gravelark
