// The ninja form: each unit has a second jump in the air. Upgrades let it throw shurikens at bombs, and cut
// up what would otherwise kill it.
#pragma once

#include "horde/zombie_controller.h"

namespace gravelark {

class NinjaObject : public ZombieObject {
public:
    NinjaObject();

    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool bForce) override;
    // A dying ninja keeps moving.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void OnGameStep(float dtTime) override { HordeUnit::OnGameStep(dtTime); }
    bool DoJump() override;
    // Refused only while the ninja is spawning.
    void DieWithReason(DeathReason reason) override;
    void OnReuse() override;

    void ThrowShuriken() { PlayOnce("Level2"); }

    // Set by the template.
    Handle<GameObject> radarObject;

protected:
    void PlayShortJumpAnim() override { PlayOnce("Jump_1"); }
    void PlayLongJumpAnim() override { PlayOnce("Jump_2"); }
    JumpArc Arc() const override;

    bool Notices(const Collision& collision) const override;
    void OnTouchHuman(HumanObject& human) override;
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitParkedVehicle(VehicleObject& vehicle) override;
    void OnHitMovingCar(MovingCar& car) override;

private:
    void Slash();

    // The jump began on the ground, and its jump in the air has not been used.
    bool m_bCanAirJump = false;
};

// The radar: throws a shuriken at each bomb that comes into it.
class Ninja_Lv1_Trigger : public Component {
public:
    static constexpr std::string_view shurikenPrototype = "effects/Shuriken";

    void FireShuriken(const Transform& targetBomb);

protected:
    void OnTriggerEnter(Collider& other) override;
};

class Shuriken_Trigger : public Component {
public:
    // Puts the shuriken back into its pool.
    void Vanish();

protected:
    void OnTriggerEnter(Collider& other) override;
};

class NinjaController : public FormController<NinjaObject> {};

}  // namespace gravelark
