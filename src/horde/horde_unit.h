// What the running units of all forms have in common: the jump, and the frame in which a contact is sorted
// by what was touched and then ends the jump. A form gives its numbers as `FormTraits` and overrides the
// reactions in which it differs.
#pragma once

#include <string_view>

#include "run/world/base_player_object.h"

namespace gravelark {

class BombObject;
class HumanObject;
class MovingCar;
class VehicleObject;

// A jump lasts `baseDuration` plus its hold, and peaks at its duration times `steepness` / 4.
struct JumpArc {
    float baseDuration;
    float steepness;
};

struct FormTraits {
    BonusType type;
    std::string_view questName;
    std::string_view objectPrefix{};  // of a unit's object name
    JumpArc arc{};
    // Whether landing on a roof counts for the quests.
    bool marksParkedRoofs = true;
    bool marksMovingRoofs = true;
    // Whether a jump into the side of the ground loses all its speed.
    bool stopsAtWalls = true;
};

class HordeUnit : public BasePlayerObject {
public:
    // Above everything on the road. Units that wear a hat are one higher.
    static constexpr int kSortingOrder = 5;

    explicit HordeUnit(const FormTraits& traits) : m_traits(traits) { m_type = traits.type; }

    void OnGameStep(float dtTime) override;
    void OnContactBegan(const Collision& collision) override;

    // Gives the unit that horizontal velocity, unless it is being pushed back or hangs in a jump.
    void Drive(float velocityX);

    // Tell the quests what this form has done.
    void SignalEaten() const;
    void SignalFlipped(const VehicleObject& vehicle) const;

protected:
    // Holding the finger lengthens a jump during this time.
    static constexpr float kMaxHoldTime = 0.45f;

    struct Touch {
        BaseObject* target = nullptr;
        bool fromSide = false;
        bool fromAbove = false;
    };

    virtual bool Notices(const Collision& collision) const;
    virtual void OnTouchGround(const Touch& touch);
    virtual void OnTouchHuman(HumanObject& human) = 0;
    virtual void OnTouchParkedVehicle(VehicleObject& vehicle, const Touch& touch);
    virtual void OnTouchBomb(BombObject& bomb) = 0;
    // The unit has run into the left side.
    virtual void OnHitParkedVehicle(VehicleObject&) {}
    virtual void OnHitMovingCar(MovingCar& car) = 0;
    // Closes every contact.
    virtual void Land(const Touch& touch);

    virtual JumpArc Arc() const { return m_traits.arc; }
    float JumpDuration() const { return m_releaseJumpTime + Arc().baseDuration; }
    // The map y that the jump has reached by now.
    float JumpHeight() const { return ArcHeight(JumpDuration(), JumpDuration() * Arc().steepness / 4); }
    bool StandsOnGround() const;
    void BeginJump();
    // Lengthens the jump if it is young and the finger is still down.
    bool HoldJump();
    // What `DoJump` answers to a tap that cannot lengthen the jump: only a new, late one waits to land.
    bool KeepsLateTap() const { return m_jumpTime >= kMaxHoldTime && !m_canKeepJump; }

    // Plays once, and then calls `OnAnimDone`.
    void PlayOnce(std::string_view animName);
    virtual void OnAnimDone() = 0;

    int BonusLevel() const;
    // Has a trigger area on from that bonus level, and off below it.
    void SwitchOnFromLevel(int level, GameObject& area) const;

    const FormTraits& traits() const { return m_traits; }

private:
    FormTraits m_traits;
};

}  // namespace gravelark
