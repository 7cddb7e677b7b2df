// The rider form: the run is faster, and a rider that drops into a hole is thrown back up.
#pragma once

#include "horde/zombie_controller.h"

namespace gravelark {

class RiderZObject : public ZombieObject {
public:
    RiderZObject();

    // Draws one of two looks, and one of two ways to ride.
    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool bForce) override;
    void OnGameStep(float dtTime) override;

    // Starts the climb out of a hole, unless it is under way.
    void ThowUp();
    // Dies at once, even while spawning.
    void Fall(DeathReason reason);

    // Set by the template. The radar is a coin magnet.
    Handle<GameObject> lvl1Radar;
    Handle<GameObject> riderSmoke;

protected:
    void PlayShortJumpAnim() override;
    void PlayLongJumpAnim() override { PlayShortJumpAnim(); }

    void OnTouchHuman(HumanObject& human) override;
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitParkedVehicle(VehicleObject& vehicle) override;
    void OnHitMovingCar(MovingCar& car) override;

private:
    void Climb(float dtTime);
    // The map x at which the rider stands against the left side of `object`.
    float LeftOf(const BaseObject& object) const;

    bool m_bThowingUp = false;
    int riderID = 1;
    std::string_view moveAnimPrefix = "Rider_";
};

class RiderZController : public FormController<RiderZObject> {
public:
    void Setup(int initZombieCount, Vector2 initMapPos) override;
    void Clear() override;
    void KillOutBoundZombie() override;
};

}  // namespace gravelark
