// The base of the units that the player steers: a world object with a body and a jump. The map position is
// integrated from the body's velocity, and never read back from the body.
#pragma once

#include <string>

#include "data/game_enums.h"
#include "platform/physics/rigidbody.h"
#include "run/world/base_object.h"

namespace gravelark {

// The body velocity that keeps pace with the run.
float RunVelocity();

class BasePlayerObject : public BaseObject {
public:
    void OnGameStep(float dtTime) override;

    virtual void Init();
    virtual void EndJump();
    // The finger was lifted.
    virtual void BreakJump() { m_canKeepJump = false; }
    // True keeps the tap pending for the next step.
    virtual bool DoJump() { return true; }
    virtual void OnContactBegan(const Collision&) {}
    virtual void OnContactEnded(const Collision& collision);
    // Pushes on a unit that is moving backwards.
    virtual void SolveStuck();
    // A unit is spawning until it has reached its place in the horde.
    virtual bool isSpawnDone() const { return true; }
    virtual void SetSpawnDone(bool /*done*/) {}
    // Settles a unit that has just been lifted out of the ground.
    virtual void SolveInGround();
    // Empty for no hat.
    virtual const std::string& WearingHatId() const;

    bool IsInLeftSide(const BaseObject& target) const;
    bool IsInTopSide(const BaseObject& target) const;
    // What is within `vecX` ahead of the unit raised by `padY`, both in map units.
    BaseObject* FindFrontObject(float padY, float vecX) const;
    // Lifts a unit that rises at the upper left corner of an object over it.
    void SolveLiftJump(const BaseObject& baseObject);

    Rigidbody& rigidbody2D();
    void SetVelocityX(float x);
    void SetVelocityY(float y);
    BonusType Type() const { return m_type; }
    void SetType(BonusType type) { m_type = type; }
    bool isLeader() const { return m_bLeader; }
    void SetLeader(bool leader) { m_bLeader = leader; }
    bool isLaster() const { return m_bLaster; }
    void SetLaster(bool last) { m_bLaster = last; }
    bool IsLeaderInList() const { return isLeaderInList; }
    void SetLeaderInList(bool first) { isLeaderInList = first; }
    bool IsAllowPlaySound() const { return isAllowPlaySound; }
    void SetAllowPlaySound(bool allow) { isAllowPlaySound = allow; }
    bool isJumping() const { return m_bJumping; }
    void SetJumping(bool jumping);

    void OnReuse() override;
    void OnCollisionEnter(const Collision& collision) final { OnContactBegan(collision); }
    void OnCollisionExit(const Collision& collision) final { OnContactEnded(collision); }

protected:
    // A jump held for longer than this counts as a long one.
    static constexpr float kLongJumpHold = 0.4f;

    // Adds the step to the jump's clock. False, and nothing is added, unless the arc is to be followed.
    bool AdvanceJump(float dtTime);
    // The height now of a jump that lasts `duration` seconds and rises by `peak`.
    float ArcHeight(float duration, float peak) const;
    // Sets the vertical velocity that reaches `mapY` within the step.
    void SteerToHeight(float mapY, float dtTime);
    // Where the body's velocity takes the unit within the step.
    Vector2 NextMapPos(float dtTime);
    // Throws the unit forward and up, over a corner.
    void Hop();
    // Tells the quests and the statistics about the jump that has ended, and returns its air time.
    float ReportJump();

    BonusType m_type = BonusType::None;
    bool m_canKeepJump = false;
    bool m_bJumping = false;
    float m_maxYJump = 0;
    double m_trackBeginJumpTime = 0;
    float m_jumpTime = 0;
    float m_beginJumpY = 0;
    float m_releaseJumpTime = 0;

private:
    Handle<Rigidbody> m_rigidbody2D;
    bool m_bLeader = false;
    bool m_bLaster = false;
    bool isLeaderInList = false;
    bool isAllowPlaySound = false;
};

}  // namespace gravelark
