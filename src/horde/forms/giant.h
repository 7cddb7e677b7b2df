// The giant form: the horde becomes one fire-breathing zombie, and its size lives on as the giant's life.
#pragma once

#include <vector>

#include "horde/horde_unit.h"
#include "run/world/base_controller.h"

namespace gravelark {

class GiantZObject : public HordeUnit {
public:
    // The flame areas before this one burn at every level.
    static constexpr int kFirstUpgradedFlame = 2;

    GiantZObject();

    void Init() override;
    void PlayDefaultAnim(bool bForce) override;
    bool DoJump() override;
    void SolveStuck() override;

    int life() const { return m_life; }
    void SetLife(int life) { m_life = life; }

    // Set by the template.
    std::vector<Handle<GameObject>> m_flameBoundingBox;

protected:
    bool Notices(const Collision&) const override { return true; }
    void OnAnimDone() override { PlayDefaultAnim(false); }
    void OnTouchGround(const Touch& touch) override;
    void OnTouchHuman(HumanObject& human) override;
    void OnTouchParkedVehicle(VehicleObject& vehicle, const Touch& touch) override;
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitMovingCar(MovingCar& car) override;

private:
    void PlayShortJumpAnim();
    void LoseLife(DeathReason reason);
    // The animation of that family for the bonus level.
    std::string ForLevel(std::string_view prefix) const;

    int m_life = 0;
};

// One area of the giant's fire.
class GiantZ_Lv1_Flame : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void Scorch(VehicleObject& vehicle) const;

    // The hits that a burst deals to a parked vehicle.
    int dameCount = 0;
};

class GiantZController : public BaseController {
public:
    void Setup(int initZombieCount, Vector2 initMapPos) override;
    void Clear() override;
    float ChopX(float dtTime) override;
    int CountZombie() const override;
    void ProcessJump(int dtTimeStep) override;
    void SignalGainZombie(Vector2 mapPos) override;
    BasePlayerObject* GetHeadZombie() const override { return m_giantZObject.Get(); }
    void FixZombieInGround();

private:
    Handle<GiantZObject> m_giantZObject;
};

}  // namespace gravelark
