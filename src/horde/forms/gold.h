// The gold form: vehicles and bombs turn into coins at a unit's touch or, once upgraded, ahead of it.
#pragma once

#include "horde/zombie_controller.h"

namespace gravelark {

class GoldZObject : public ZombieObject {
public:
    GoldZObject();

    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool /*bForce*/) override { PlayAnim("Move", true); }

    // Set by the template.
    Handle<GameObject> lvl1Radar;

protected:
    void PlayShortJumpAnim() override;
    void PlayLongJumpAnim() override;

    void OnTouchHuman(HumanObject& human) override;
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitParkedVehicle(VehicleObject& vehicle) override;
    void OnHitMovingCar(MovingCar& car) override;
};

// The radar. It gilds in silence, and pays nothing but the coins that are left lying.
class Goldz_Lv0_Trigger : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

class GoldZController : public FormController<GoldZObject> {};

}  // namespace gravelark
