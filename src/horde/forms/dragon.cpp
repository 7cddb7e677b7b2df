/*
 * Flies the horde as one ghost whose followers replay the height of its head. ProcessJump hands a
 * tap to the head alone, ChopX stores the head's height in a trail, and Steer sets every other
 * segment on an older entry of that trail. Trigger areas on a segment's child objects deal with
 * what it eats, sees and breathes on, and find their segment through the parents. The bonus level
 * decides whether a bomb or a vehicle costs a segment or is struck down.
 */
#include "horde/forms/dragon.h"

#include <algorithm>

#include "data/quests/quest_mgr.h"
#include "horde/encounters.h"
#include "platform/physics/collider.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

constexpr BonusType kForm = BonusType::Dragon;
constexpr FormTraits kTraits{.type = kForm,
                             .questName = "dragon",
                             .objectPrefix = "Dragon_",
                             .arc = {0.5f, 4},
                             .marksParkedRoofs = false,
                             .marksMovingRoofs = false};

constexpr float kCeiling = 2.5f;
// Gravity returns this long after the last flap.
constexpr float kGlideTime = 2;
constexpr float kArrivalPixels = 24;

// Level 1 is enough against bombs, but vehicles take level 3, so at levels 1 and 2 a moving car
// still costs a segment.
bool BeatsBombs() {
    return Gameplay::Instance()->GetBonusLevel(kForm) > 0;
}

bool BeatsVehicles() {
    return Gameplay::Instance()->GetBonusLevel(kForm) > 2;
}

// The trigger must hang below a DragonObject, because the result is dereferenced at once.
DragonObject& SegmentOf(const Component& trigger) {
    return *trigger.GetObject().GetComponentInParent<DragonObject>();
}

}  // namespace

DragonObject::DragonObject() : ZombieObject(kTraits) {}

void DragonObject::Setup(int alignIdx, int unitId) {
    ZombieObject::Setup(alignIdx, unitId);
    rigidbody2D().SetGravityScale(0);
    PlayOnce("Xuathien");
    SwitchOnFromLevel(1, *ghostFlame_Trigger);
}

void DragonObject::PlayDefaultAnim(bool /*bForce*/) {
    PlayAnim("Move", true);
}

// One-shot animations such as the breath or the scare end here and give way to the looped Move.
void DragonObject::OnAnimDone() {
    ResetPose();
    PlayDefaultAnim(false);
}

// Neither the ground nor a running jump is tested, which is what lets flaps follow each other in
// the air.
bool DragonObject::DoJump() {
    BeginJump();
    return true;
}

// Height is steered only while a jump runs. Once EndJump has brought gravity back, neither branch
// acts and the dragon falls by physics until the next flap.
void DragonObject::OnGameStep(float dtTime) {
    if (AdvanceJump(dtTime)) {
        const float y = JumpHeight();
        // At the ceiling a rising flap turns over at once.
        if (y > kCeiling) m_jumpTime = std::max(m_jumpTime, JumpDuration() - m_jumpTime);
        SteerToHeight(std::min(y, kCeiling), dtTime);
        if (m_jumpTime > kGlideTime) EndJump();
    } else if (!m_bJumping && rigidbody2D().gravityScale() == 0) {
        // Weightless until its first flap, the dragon would drift off for ever after a knock.
        SetVelocityY(0);
    }
    SetMapPos(NextMapPos(dtTime));
}

void DragonObject::EndJump() {
    // Gravity and the quest signal belong to the end of a jump, so a call outside one does
    // nothing. Flaps that follow each other without an EndJump between them signal once.
    if (!m_bJumping) return;
    m_bJumping = false;
    rigidbody2D().SetGravityScale(Gameplay::Instance()->GameUnitScaled());
    QuestMgr::SignalAction("dragon_jump", {ReportJump()});
}

void DragonObject::OnHitParkedVehicle(VehicleObject& vehicle) {
    if (BeatsVehicles()) {
        vehicle.FlipByGhostBlow(GetTransform());
        QuestMgr::SignalAction("dragon_strike");
        return;
    }
    // Every segment pushes at once.
    const int length = Gameplay::Instance()->CountZombie();
    // Each index stands for one segment's push. With 4 segments a single touch makes up to 4
    // pushes, and the first that returns true ends the loop.
    for (int segment = 0; segment < length; ++segment) {
        if (Push(vehicle, segment, this)) return;
    }
}

void DragonObject::OnHitMovingCar(MovingCar& car) {
    if (BurstsIntoCoin(car)) return;
    if (BeatsVehicles()) {
        QuestMgr::SignalAction("dragon_strike");
    } else {
        PlaySound(TypeSound::Exp_Car_4);
        LoseSegment(DeathBy(car));
    }
    // The car is hit and the flip recorded whether or not a segment was lost.
    car.HitByPlayer();
    Record(FlipAction(car), kForm);
}

void DragonObject::OnTouchBomb(BombObject& bomb) {
    if (BurstsIntoCoin(bomb)) return;
    bomb.Explosion();
    if (BeatsBombs()) {
        QuestMgr::SignalAction("dragon_strike");
    } else {
        LoseSegment(DeathReason::Bomb);
    }
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, kForm);
}

void DragonObject::LoseSegment(DeathReason reason) {
    // A segment that is still spawning costs nothing, though the hazard that hit it is spent.
    if (isSpawnDone()) Gameplay::Instance()->SignalKillZombie(this, reason);
}

void Ghost_Normal_Trigger::OnTriggerEnter(Collider& other) {
    auto* human = other.GetObject().GetComponent<HumanObject>();
    if (!human) return;
    // The victim follows a position in the world holder, which only the segment itself has.
    DragonObject& segment = SegmentOf(*this);
    human->KillByGhost(segment.GetTransform());
    segment.SignalEaten();
}

// Only picks an animation and harms nothing. The breath is played just for targets that the
// present level can beat, so a weaker ghost shows no reaction to a bomb or a parked vehicle.
void Ghost_Radar_Trigger::OnTriggerEnter(Collider& other) {
    DragonObject& segment = SegmentOf(*this);
    GameObject& target = other.GetObject();
    if (const auto* human = target.GetComponent<HumanObject>()) {
        if (!human->IsVehicleHuman()) segment.ScareHuman();
    } else if ((target.GetComponent<VehicleObject>() && BeatsVehicles()) ||
               (target.GetComponent<BombObject>() && BeatsBombs())) {
        segment.PlayGhostBlow();
    }
}

void Ghost_LV24_Blow::OnTriggerEnter(Collider& other) {
    GameObject& target = other.GetObject();
    if (auto* vehicle = target.GetComponent<VehicleObject>()) {
        if (!BeatsVehicles()) return;
        vehicle->FlipByGhostBlow(SegmentOf(*this).GetTransform());
        QuestMgr::SignalAction("dragon_strike");
        QuestMgr::SignalAction("laze_destroy", {"vehicle"});
    } else if (auto* bomb = target.GetComponent<BombObject>()) {
        // The breath freezes a bomb instead of setting it off, so this path calls no Explosion.
        bomb->FreezeByGhost();
        ReportBeamedBomb(kForm);
    } else if (target.GetComponent<MovingCar>()) {
        target.SetActive(false);
        QuestMgr::SignalAction("laze_destroy", {"moving"});
    }
}

void DragonController::Setup(int initZombieCount, Vector2 initMapPos) {
    ZombieController::Setup(initZombieCount, initMapPos);
    // Old heights would make a new dragon follow the flight of the one before. Entries not yet
    // written read as map y 0.
    m_prevYStatus.fill(0);
    ShowSegments();
}

ZombieObject* DragonController::NewInstanseZombieObject(Vector2 mapPos) {
    ZombieObject* segment = FormController::NewInstanseZombieObject(mapPos);
    if (segment) QuestMgr::SignalAction("dragon_length", {CountZombie()});
    return segment;
}

// The argument is ignored, since a gap in the middle would break the serpent. Segments already
// switched off are passed over, so two hits in a row take two different ones; with none active
// nothing happens.
void DragonController::SignalKillZombie(BasePlayerObject* /*zomObject*/) {
    ZombieObject* last = nullptr;
    ForEachUnit([&](ZombieObject& segment, int) {
        if (segment.GetObject().ActiveSelf()) last = &segment;
    });
    if (last) ZombieController::SignalKillZombie(last);
}

void DragonController::ProcessJump(int /*dtTimeStep*/) {
    BasePlayerObject* head = GetHeadZombie();
    if (head && m_pendingTap) m_pendingTap = head->DoJump();
}

float DragonController::ChopX(float dtTime) {
    const BasePlayerObject* head = GetHeadZombie();
    if (!head) return 0;
    // Moves every entry one step back and drops the oldest, so that entry n is the head's height n
    // calls ago. Without a head nothing is stored.
    std::shift_right(m_prevYStatus.begin(), m_prevYStatus.end(), 1);
    m_prevYStatus[0] = head->mapPos().y;
    const float chop = ZombieController::ChopX(dtTime);
    ShowSegments();
    return chop;
}

void DragonController::ShowSegments() {
    const int headSlot = GetHeadZombieIdx();
    int remaining = CountZombie();
    const DragonLook* ahead = nullptr;
    // Units must come from the head backward, as each look is placed by the one shown before it.
    // The countdown marks the tail: with 3 units it reads 2, 1, 0.
    ForEachUnit([&](ZombieObject& unit, int slot) {
        DragonLook& look = *static_cast<DragonObject&>(unit).look;
        look.Show(slot - headSlot, ahead, --remaining == 0);
        ahead = &look;
    });
}

void DragonController::Steer(ZombieObject& unit, int slot, float placeX) {
    Arrives(unit, placeX, kArrivalPixels);
    if (&unit == GetHeadZombie()) {
        unit.Drive(RunVelocity());
        return;
    }
    // Followers are placed, not driven; gravity or leftover velocity would pull them off the
    // trail.
    unit.rigidbody2D().SetGravityScale(0);
    unit.rigidbody2D().SetVelocity({0, 0});
    // Distance over speed gives the age of the entry: slot 65 at speed 6 reads entry 10. The speed
    // must be above zero and the result below the trail's 200 entries.
    const int stepsAgo = static_cast<int>(slot / Gameplay::Instance()->GetCurrenMoveXSpeed());
    unit.SetMapPos({placeX / GameDefines::GAME_UNIT, m_prevYStatus[stepsAgo]});
}

}  // namespace gravelark
