/*
 * Moves a unit of the horde and shapes its jumps. Positions are in map units while the body's
 * velocity is in physics units, and UnitScale() converts between them. During a jump OnGameStep
 * sets the vertical velocity so that the unit follows a parabola, and in every step it derives the
 * next position from the velocity. The Solve methods and OnContactEnded correct that velocity
 * around obstacles and ground, and EndJump closes the jump.
 */
#include "run/world/base_player_object.h"

#include "data/quests/quest_mgr.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/log.h"
#include "platform/scene/time.h"
#include "run/gameplay.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

// Shorter steps leave a jump's velocity as it is.
constexpr float kShortestArcStep = 0.01f;
// The base jump rises this many map units plus its hold, and covers twice that distance.
constexpr float kBaseJumpHeight = 1.1f;
// A jump younger than this is still on its way up.
constexpr float kYoungJump = 0.4f;
constexpr float kTopTolerancePixels = 12;

// A unit that is pushed back probes ahead, in map units, and then moves at this share of the run speed.
constexpr float kStuckProbeRaise = 0.1f;
constexpr float kStuckProbeReach = 0.2f;
constexpr float kStuckPace = 0.5f;

// In map units a second, and times the run speed.
constexpr float kMaxRiseFromContact = 2;
constexpr float kHopRise = 3;
constexpr float kHopPace = 1.5f;

float UnitScale() {
    return Gameplay::Instance()->GameUnitScaled();
}

}  // namespace

float RunVelocity() {
    return Gameplay::Instance()->GetCurrenMoveXSpeed() * UnitScale();
}

Rigidbody& BasePlayerObject::rigidbody2D() {
    if (!m_rigidbody2D) m_rigidbody2D = GetObject().GetComponent<Rigidbody>();
    return *m_rigidbody2D;
}

void BasePlayerObject::SetVelocityX(float x) {
    rigidbody2D().SetVelocity({x, rigidbody2D().velocity().y});
}

void BasePlayerObject::SetVelocityY(float y) {
    rigidbody2D().SetVelocity({rigidbody2D().velocity().x, y});
}

const std::string& BasePlayerObject::WearingHatId() const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return none;
}

void BasePlayerObject::Init() {
    m_canKeepJump = m_bJumping = m_bLeader = false;
    m_trackBeginJumpTime = m_jumpTime = m_releaseJumpTime = 0;
    rigidbody2D().SetGravityScale(UnitScale());
}

void BasePlayerObject::OnReuse() {
    m_bLeader = m_bLaster = isLeaderInList = isAllowPlaySound = false;
}

void BasePlayerObject::SetJumping(bool jumping) {
    m_bJumping = jumping;
    // The highest point starts at the present height, and AdvanceJump raises it from there.
    if (jumping) m_maxYJump = m_mapPos.y;
}

void BasePlayerObject::OnGameStep(float dtTime) {
    if (AdvanceJump(dtTime)) {
        // A hold of 0.4 gives a height of 1.5 and a duration of 3 / speed, so the jump is 3 units
        // long at run speed. A faster run shortens its time, not its length.
        const float height = m_releaseJumpTime + kBaseJumpHeight;
        SteerToHeight(ArcHeight(2 * height / Gameplay::Instance()->GetCurrenMoveXSpeed(), height), dtTime);
    }
    SetMapPos(NextMapPos(dtTime));
}

bool BasePlayerObject::AdvanceJump(float dtTime) {
    // This also keeps SteerToHeight from dividing by a step of zero.
    if (!m_bJumping || dtTime <= kShortestArcStep) return false;
    m_jumpTime += dtTime;
    m_maxYJump = std::max(m_maxYJump, m_mapPos.y);
    return true;
}

float BasePlayerObject::ArcHeight(float duration, float peak) const {
    // Runs from -1 at the start through 0 at the top to 1 at the end; a quarter of the way in it
    // is -0.5, which gives 75% of the peak. Past the end the curve goes on below the starting
    // height.
    const float fromPeak = 2 * m_jumpTime / duration - 1;
    return m_beginJumpY + peak * (1 - fromPeak * fromPeak);
}

void BasePlayerObject::SteerToHeight(float mapY, float dtTime) {
    // The speed that covers the whole difference in one step: 0.1 units in 0.02 seconds is 5 units
    // a second.
    SetVelocityY((mapY - m_mapPos.y) / dtTime * UnitScale());
}

Vector2 BasePlayerObject::NextMapPos(float dtTime) {
    return m_mapPos + rigidbody2D().velocity() * dtTime / UnitScale();
}

void BasePlayerObject::EndJump() {
    if (!m_bJumping) return;
    // Cleared first, so a second call for the same jump returns early and reports nothing.
    m_bJumping = false;
    rigidbody2D().SetGravityScale(UnitScale());
    PlayDefaultAnim(false);
    // Units behind the leader add no jumps of their own to the quests and statistics.
    if (m_bLeader) ReportJump();
}

float BasePlayerObject::ReportJump() {
    const auto airTime = static_cast<float>(Time::FixedNow() - m_trackBeginJumpTime);
    const bool longJump = m_releaseJumpTime > kLongJumpHold;
    QuestMgr::SignalAction("jump", {airTime, longJump});
    Gameplay::Instance()->StatisticJump(longJump);
    return airTime;
}

void BasePlayerObject::SolveStuck() {
    // The probe is raised a little, so that the ground underfoot is not taken for an obstacle.
    if (!FindFrontObject(kStuckProbeRaise, kStuckProbeReach)) {
        SetVelocityX(kStuckPace * RunVelocity());
        return;
    }
    // A unit still rising early in its jump waits in place to clear the edge; otherwise it backs
    // off at half the run speed.
    const bool climbing = m_bJumping && rigidbody2D().velocity().y >= 0 && m_jumpTime < kYoungJump;
    SetVelocityX(climbing ? 0 : -kStuckPace * RunVelocity());
}

void BasePlayerObject::SolveInGround() {
    // On the ground only a fall is cancelled and a rise is kept. During a jump, contact counts as
    // landing only after 0.4 seconds, since a younger jump may still touch the ground it left.
    if (!m_bJumping) {
        SetVelocityY(std::max(rigidbody2D().velocity().y, 0.f));
    } else if (m_jumpTime > kYoungJump) {
        EndJump();
    }
}

void BasePlayerObject::OnContactEnded(const Collision& collision) {
    const Vector2 velocity = rigidbody2D().velocity();
    const float limit = kMaxRiseFromContact * UnitScale();
    // Outside a jump, a unit pushed up by a contact may leave it at no more than 2 map units a
    // second.
    if (m_bJumping || velocity.y <= limit) return;
    const GameObject& other = collision.collider.GetObject();
    Log::Info("limitSpeedY {} - {} - ({}, {}) - {}", other.Tag(), other.Name(), velocity.x, velocity.y,
              m_bJumping);
    SetVelocityY(limit);
}

BaseObject* BasePlayerObject::FindFrontObject(float padY, float vecX) const {
    const PhysicsWorld& physics = PhysicsWorld::Instance();
    const float canvasScale = Gameplay::Instance()->CanvasScale();
    const Rect rect = GetTransform().GetRect();
    // Pixels are divided by the canvas scale and map units multiplied by UnitScale(), which brings
    // both to physics units. The box has the unit's own size and is cast to the right.
    const Vector2 center =
        physics.PositionOf(GetTransform()) + rect.Center() / canvasScale + Vector2{0, padY * UnitScale()};
    const Collider* hit =
        physics.BoxCast(center, rect.size / canvasScale, {1, 0}, vecX * UnitScale(), layers::kSolid);
    return hit ? hit->GetObject().GetComponent<BaseObject>() : nullptr;
}

bool BasePlayerObject::IsInLeftSide(const BaseObject& target) const {
    return GetTransform().AnchoredPosition().x < target.AnchoredRect().min.x;
}

bool BasePlayerObject::IsInTopSide(const BaseObject& target) const {
    // Up to 12 pixels below the target's top edge still counts as on top.
    return GetTransform().AnchoredPosition().y > target.AnchoredRect().Max().y - kTopTolerancePixels;
}

void BasePlayerObject::SolveLiftJump(const BaseObject& baseObject) {
    const Vector2 corner = baseObject.mapPos();
    // Helps only a unit that is rising, above the corner and not yet past it.
    if (m_mapPos.x < corner.x && m_mapPos.y > corner.y && rigidbody2D().velocity().y > 0) Hop();
}

void BasePlayerObject::Hop() {
    rigidbody2D().SetVelocity({kHopPace * RunVelocity(), kHopRise * UnitScale()});
}

}  // namespace gravelark
