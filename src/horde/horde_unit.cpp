/*
 * Turns taps and contacts into the jump that the running units share. Each game step moves an
 * ongoing jump along its arc and then stores the map position, while `Drive` sets the horizontal
 * speed. A contact is sorted by what was touched, handed to an overridable reaction and closed by
 * `Land`, which as a rule ends the jump. `BeginJump` and `HoldJump` set the release time, from
 * which the length and the peak of the arc follow.
 */
#include "horde/horde_unit.h"

#include "data/quests/quest_mgr.h"
#include "platform/scene/time.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

constexpr float kTapHold = 0.01f;
constexpr float kHoldStretch = 1.1f;
// Touching a top this soon after take-off does not end the jump.
constexpr float kTakeOffTime = 0.1f;
// Body velocities, in world units a second.
constexpr float kMaxRiseOnContact = 360;
constexpr float kBackwards = -0.001f;
constexpr float kAtRest = 0.01f;

}  // namespace

void HordeUnit::OnGameStep(float dtTime) {
    if (AdvanceJump(dtTime)) SteerToHeight(JumpHeight(), dtTime);
    SetMapPos(NextMapPos(dtTime));
}

void HordeUnit::Drive(float velocityX) {
    const Vector2 velocity = rigidbody2D().velocity();
    if (velocity.x < kBackwards) {
        SolveStuck();
    } else if (m_bJumping && Length(velocity) < kAtRest) {
        // Gravity is off during a jump, so a unit caught in mid-air would hang there; a downward
        // velocity gets it moving again.
        rigidbody2D().SetVelocity({0, -Gameplay::Instance()->GameUnitScaled()});
    } else {
        SetVelocityX(velocityX);
    }
}

void HordeUnit::OnContactBegan(const Collision& collision) {
    if (!Notices(collision)) return;
    GameObject& other = collision.collider.GetObject();
    Touch touch{.target = other.GetComponent<BaseObject>()};
    if (touch.target) {
        touch.fromSide = IsInLeftSide(*touch.target);
        touch.fromAbove = IsInTopSide(*touch.target);
    }

    // The tag decides before the type, so ground that carries a `BaseObject` gets no other
    // reaction. Without a target the casts below give null, and control goes straight on to
    // `Land`.
    if (other.Tag() == tags::kGround) {
        OnTouchGround(touch);
    } else if (auto* human = dynamic_cast<HumanObject*>(touch.target)) {
        OnTouchHuman(*human);
    } else if (auto* vehicle = dynamic_cast<VehicleObject*>(touch.target)) {
        OnTouchParkedVehicle(*vehicle, touch);
    } else if (auto* car = dynamic_cast<MovingCar*>(touch.target)) {
        if (touch.fromAbove && m_traits.marksMovingRoofs) car->SignalHasAnythingOnRoof();
        if (touch.fromSide) OnHitMovingCar(*car);
    } else if (auto* bomb = dynamic_cast<BombObject*>(touch.target)) {
        OnTouchBomb(*bomb);
    }
    // Must stay last: `OnTouchGround` reads `m_bJumping`, and `Land` may end the jump.
    Land(touch);
}

bool HordeUnit::Notices(const Collision& collision) const {
    return collision.collider.Enabled();
}

void HordeUnit::OnTouchGround(const Touch& touch) {
    if (m_traits.stopsAtWalls && m_bJumping && touch.fromSide) rigidbody2D().SetVelocity({0, 0});
}

void HordeUnit::OnTouchParkedVehicle(VehicleObject& vehicle, const Touch& touch) {
    if (touch.fromAbove && m_traits.marksParkedRoofs) vehicle.SignalHasAnythingOnRoof();
    if (touch.fromSide) OnHitParkedVehicle(vehicle);
}

void HordeUnit::Land(const Touch& touch) {
    if (m_bJumping && touch.target) {
        // A unit taking off from a roof may touch that roof again at once. At 0.05 s the jump goes
        // on; at 0.1 s the same touch ends it.
        if (touch.fromAbove && m_jumpTime < kTakeOffTime) return;
        SetVelocityY(std::min(rigidbody2D().velocity().y, kMaxRiseOnContact));
        SolveLiftJump(*touch.target);
    }
    EndJump();
}

bool HordeUnit::StandsOnGround() const {
    return Gameplay::Instance()->IsInGround(GetTransform().AnchoredPosition(), GetTransform().Size().x / 2);
}

void HordeUnit::BeginJump() {
    // A call during a jump keeps the first start time but restarts the arc from the present
    // height.
    if (!m_bJumping) m_trackBeginJumpTime = Time::FixedNow();
    rigidbody2D().SetGravityScale(0);
    SetJumping(true);
    m_canKeepJump = true;
    m_releaseJumpTime = kTapHold;
    m_jumpTime = 0;
    m_beginJumpY = m_mapPos.y;
}

bool HordeUnit::HoldJump() {
    if (!m_bJumping || !m_canKeepJump || m_jumpTime >= kMaxHoldTime) return false;
    // Held at 0.2 s, the release time becomes 0.22 s; with a base duration of 0.6 s the jump then
    // lasts 0.82 s.
    m_releaseJumpTime = m_jumpTime * kHoldStretch;
    return true;
}

void HordeUnit::PlayOnce(std::string_view animName) {
    PlayAnim(animName, false, [this] { OnAnimDone(); });
}

int HordeUnit::BonusLevel() const {
    return Gameplay::Instance()->GetBonusLevel(m_traits.type);
}

void HordeUnit::SwitchOnFromLevel(int level, GameObject& area) const {
    area.SetActive(BonusLevel() >= level);
}

void HordeUnit::SignalEaten() const {
    QuestMgr::SignalAction("eat_civilian", {"human", m_traits.questName, Gameplay::Instance()->zoneIdx()});
}

void HordeUnit::SignalFlipped(const VehicleObject& vehicle) const {
    QuestMgr::SignalAction("flip_vehicle",
                           {vehicle.vehicleType(), m_traits.questName, Gameplay::Instance()->zoneIdx()});
}

}  // namespace gravelark
