// The balloon form: the horde floats up to a ceiling, and a tap makes it dip. A dip is not a jump.
#pragma once

#include "horde/zombie_controller.h"

namespace gravelark {

class BalloonObject : public ZombieObject {
public:
    BalloonObject();

    // Draws a skin, and starts with a dip.
    void Setup(int alignIdx, int unitId) override;
    void OnGameStep(float dtTime) override;
    // Starts a dip from the present height.
    bool DoJump() override;
    // Turns a dip that is still sinking into the same point of its rise.
    void EndJump() override;
    void SolveInGround() override;

    // Ground or a parked vehicle is just below.
    bool IsHtttedDown() const;

    // Set by the template: a coin magnet.
    Handle<GameObject> lvl2Radar;

protected:
    void OnTouchHuman(HumanObject& human) override;
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitParkedVehicle(VehicleObject& vehicle) override { Push(vehicle, unitId(), nullptr); }
    void OnHitMovingCar(MovingCar& car) override;
    void Land(const Touch&) override {}

private:
    enum class FlyStatus { NONE, UP, DOWN };

    void SoundTurn(float targetY);
    void Pop(DeathReason reason);

    FlyStatus flyStatus = FlyStatus::NONE;
    // The map y that the last step aimed at.
    float prevYPos = 0;
};

class BalloonController : public FormController<BalloonObject> {
public:
    void Setup(int initZombieCount, Vector2 initMapPos) override;
    void Clear() override;

protected:
    void Steer(ZombieObject& unit, int slot, float placeX) override;
};

}  // namespace gravelark
