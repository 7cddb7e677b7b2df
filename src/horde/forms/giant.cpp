/*
 * Runs the horde as a single large unit whose life stands in for the number of zombies. The
 * controller spawns it with the starting count as life, adds one for each zombie gained, and
 * reports that life as the horde's size. Hits on cars and bombs take life away through LoseLife,
 * and leaving the bounds in ChopX empties it at once. The flame areas work by themselves as
 * triggers and reach the giant only to report a flipped vehicle. After Clear the handle is empty,
 * and the controller's calls do nothing or return zero until the next Setup.
 */
#include "horde/forms/giant.h"

#include <limits>

#include "data/quests/quest_mgr.h"
#include "foundation/sound/music_manager.h"
#include "horde/encounters.h"
#include "horde/zombie_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

constexpr BonusType kForm = BonusType::GiantZ;
constexpr FormTraits kTraits{
    .type = kForm, .questName = "giantz", .arc = {0.5f, 8}, .marksMovingRoofs = false};

constexpr int kMaxFlameHits = 5;
// The giant is lost this many map units behind the horde's place, or below the road.
constexpr float kBounds = -3;
// A giant that is pushed back probes this far ahead, in map units, and creeps at this share of the run speed.
constexpr float kStuckProbe = 0.1f;
constexpr float kStuckPace = 0.1f;

}  // namespace

GiantZObject::GiantZObject() : HordeUnit(kTraits) {}

void GiantZObject::Init() {
    HordeUnit::Init();
    for (int i = kFirstUpgradedFlame; i < std::ssize(m_flameBoundingBox); ++i) {
        SwitchOnFromLevel(2, *m_flameBoundingBox[i]);
        if (auto* fire = m_flameBoundingBox[i]->GetComponentInChildren<SkeletonAnimation>()) {
            // The fire kindles once and then burns in a loop. An area without a skeleton is still
            // switched by level.
            fire->SetAnimation("Kindle", false, [fire] { fire->SetAnimation("Burn", true); });
        }
    }
    skeletonAnimation()->SetSkin(BonusLevel() > 0 ? "upgraded" : "plain");
    PlayOnce("Xuathien");
}

// There are two sets of animations, not one per level: "Jump_" gives Jump_1 at level 0 and Jump_23
// at any level above it.
std::string GiantZObject::ForLevel(std::string_view prefix) const {
    return std::string(prefix) + (BonusLevel() > 0 ? "23" : "1");
}

void GiantZObject::PlayDefaultAnim(bool /*bForce*/) {
    const SkeletonAnimation* skeleton = skeletonAnimation();
    // The entrance must not be cut short, so a request during it is dropped; OnAnimDone asks again
    // when an animation ends.
    if (skeleton && !skeleton->IsRunning("Xuathien")) PlayAnim(ForLevel("Level_"), true);
}

void GiantZObject::PlayShortJumpAnim() {
    PlayOnce(ForLevel("Jump_"));
}

// The result becomes the controller's pending tap. A giant that is off the ground without a jump
// returns true, so the tap is kept and tried again on a later call.
bool GiantZObject::DoJump() {
    if (HoldJump()) return true;
    if (m_bJumping) return KeepsLateTap();
    if (!StandsOnGround()) return true;
    BeginJump();
    if (isLeader()) {
        PlaySound(TypeSound::Giant_Jump);
        QuestMgr::SignalAction("gianz_jump");
    }
    PlayShortJumpAnim();
    return true;
}

void GiantZObject::SolveStuck() {
    // Backs away while something is in front and creeps forward once the way is free: at a run
    // speed of 5 that is -0.5 or 0.5.
    SetVelocityX(RunVelocity() * (FindFrontObject(kStuckProbe, kStuckProbe) ? -kStuckPace : kStuckPace));
}

void GiantZObject::OnTouchGround(const Touch& touch) {
    // Chosen before the base handler runs, while the flag still tells a landing from plain
    // walking.
    if (m_bJumping) {
        PlaySound(TypeSound::Giant_Grounding);
    } else {
        MusicManager::Instance().PlaySound(MusicManager::Instance().GaintMovingSound);
    }
    HordeUnit::OnTouchGround(touch);
}

void GiantZObject::OnTouchHuman(HumanObject& human) {
    human.Kill(nullptr);
    SignalEaten();
    Record(COLLECT_ACTION::INGAME_EAT_HUMAN, kForm);
    PlayOnce(ForLevel("Colide_"));
}

// A parked vehicle flips at the first touch and costs no life, unlike a moving one.
void GiantZObject::OnTouchParkedVehicle(VehicleObject& vehicle, const Touch& /*touch*/) {
    vehicle.PlayFlipCarAnim(&GetTransform());
    SignalFlipped(vehicle);
    RecordHeavyFlip(FlipAction(vehicle), kForm);
}

void GiantZObject::OnHitMovingCar(MovingCar& car) {
    if (!BurstsIntoCoin(car)) {
        LoseLife(DeathBy(car));
        car.HitByPlayer();
        RecordHeavyFlip(FlipAction(car), kForm);
    }
    Record(COLLECT_ACTION::INGAME_FLIP_VEHICLE, kForm);
}

void GiantZObject::OnTouchBomb(BombObject& bomb) {
    if (BurstsIntoCoin(bomb)) return;
    bomb.Explosion();
    LoseLife(DeathReason::Bomb);
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, kForm);
}

void GiantZObject::LoseLife(DeathReason reason) {
    // Life stops at zero. From a life of 3, two hits leave 1 in silence, and the third plays the
    // death sound and reports the kill.
    m_life = std::max(m_life - 1, 0);
    if (m_life > 0) return;
    PlaySound(TypeSound::Death_Zombie_Bonus_Giant_Z);
    Gameplay::Instance()->SignalKillZombie(this, reason);
}

void GiantZ_Lv1_Flame::OnTriggerEnter(Collider& other) {
    // The number of hits is drawn anew for whatever enters, though only Scorch reads it.
    dameCount = Random::Range(1, kMaxFlameHits + 1);
    GameObject& target = other.GetObject();
    if (auto* human = target.GetComponent<HumanObject>()) {
        human->OnFire();
    } else if (auto* vehicle = target.GetComponent<VehicleObject>()) {
        Scorch(*vehicle);
        // The area must hang below a GiantZObject, since the result is used without a test.
        GetObject().GetComponentInParent<GiantZObject>()->SignalFlipped(*vehicle);
        QuestMgr::SignalAction("laze_destroy", {"vehicle"});
    } else if (auto* bomb = target.GetComponent<BombObject>()) {
        bomb->Explosion();
        ReportBeamedBomb(kForm);
    } else if (auto* car = target.GetComponent<MovingCar>()) {
        car->FlipByGiantZFlame();
        QuestMgr::SignalAction("laze_destroy", {"moving"});
    }
}

// Sets the vehicle alight, then deals up to dameCount hits. The first hit that OnHit answers with
// true flips it and ends the burst; if none does, the vehicle only burns.
void GiantZ_Lv1_Flame::Scorch(VehicleObject& vehicle) const {
    vehicle.BurnOnFlame();
    for (int hit = 0; hit < dameCount; ++hit) {
        if (!vehicle.OnHit(Random::Range(1, std::numeric_limits<int>::max()), nullptr)) continue;
        vehicle.FlipByGiantZFlame();
        return;
    }
}

void GiantZController::Setup(int initZombieCount, Vector2 initMapPos) {
    BaseController::Setup(initZombieCount, initMapPos);
    m_giantZObject = Gameplay::Instance()->SpawnWorldObject<GiantZObject>();
    m_giantZObject->SetMapPos(initMapPos);
    m_giantZObject->Init();
    // A horde of 12 becomes a giant with a life of 12, and CountZombie goes on answering 12 until
    // a hit or a gain.
    m_giantZObject->SetLife(initZombieCount);
    m_giantZObject->SetLeader(true);
    MusicManager::Instance().PlaySound(MusicManager::Instance().fireGiantSound);
}

void GiantZController::Clear() {
    // A second Clear, or one before any Setup, has no giant to put away and leaves the sounds
    // alone.
    if (!m_giantZObject) return;
    MusicManager& music = MusicManager::Instance();
    music.StopSound(music.fireGiantSound);
    // The walking sound is started by the giant's own ground contact, so it may still be playing
    // here.
    music.StopSound(music.GaintMovingSound);
    m_giantZObject->GetObject().SetActive(false);
    m_giantZObject = {};
}

float GiantZController::ChopX(float /*dtTime*/) {
    if (!m_giantZObject) return 0;
    GiantZObject& giant = *m_giantZObject;
    giant.Drive(RunVelocity());
    const float chop = ClampedChop(giant);
    // At x 1 with a stuck weight of 4.5 the giant stands at -3.5, which is past -3 and lost. Its
    // life is emptied directly, not through LoseLife, so this line plays no death sound and
    // reports no kill; CountZombie simply reads 0.
    if (giant.mapPos().x - Gameplay::Instance()->stuckWeight() < kBounds || giant.mapPos().y < kBounds) {
        giant.SetLife(0);
    }
    FixZombieInGround();
    return chop;
}

void GiantZController::FixZombieInGround() {
    if (m_giantZObject) Gameplay::Instance()->FixObjectInGround(m_giantZObject.Get());
}

int GiantZController::CountZombie() const {
    return m_giantZObject ? m_giantZObject->life() : 0;
}

void GiantZController::ProcessJump(int /*dtTimeStep*/) {
    if (!m_giantZObject) return;
    if (m_pendingTap) {
        // A pending tap is offered to the giant and survives only if DoJump returns true. Without
        // one, a jump in progress is broken off, so the two never happen in the same call.
        m_pendingTap = m_giantZObject->DoJump();
    } else if (m_giantZObject->isJumping()) {
        m_giantZObject->BreakJump();
    }
}

void GiantZController::SignalGainZombie(Vector2 /*mapPos*/) {
    // The newcomer gets no unit of its own, so the place where it was gained does not matter.
    if (m_giantZObject) m_giantZObject->SetLife(m_giantZObject->life() + 1);
}

}  // namespace gravelark
