// The quarterback form: each unit bowls over vehicles and bombs on its own, and none of them can harm it.
#pragma once

#include "horde/zombie_controller.h"

namespace gravelark {

class QuarterbackObject : public ZombieObject {
public:
    QuarterbackObject();

    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool /*bForce*/) override { PlayAnim("Move", true); }

    // Set by the template: a coin magnet.
    Handle<GameObject> lvl2Radar;

protected:
    void PlayShortJumpAnim() override { PlayJumpAnim("LowJump", TypeSound::Quaterback_Jump); }
    void PlayLongJumpAnim() override { PlayJumpAnim("Jump", TypeSound::Quaterback_Jump); }
    void OnAnimDone() override;

    void OnTouchGround(const Touch& touch) override;
    void OnTouchHuman(HumanObject& human) override;
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitParkedVehicle(VehicleObject& vehicle) override;
    void OnHitMovingCar(MovingCar& car) override;
};

class QuarterbackController : public FormController<QuarterbackObject> {};

}  // namespace gravelark
