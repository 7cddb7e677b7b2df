// The dragon form: the horde is one flying ghost of many segments. Only the head flies; the others follow
// its trail, and whatever harms a segment costs the last one.
#pragma once

#include "horde/forms/dragon_look.h"
#include "horde/zombie_controller.h"

namespace gravelark {

// One segment.
class DragonObject : public ZombieObject {
public:
    DragonObject();

    void Setup(int alignIdx, int unitId) override;
    void PlayDefaultAnim(bool bForce) override;
    void OnGameStep(float dtTime) override;
    // Flaps from the present height, in the air too.
    bool DoJump() override;
    void EndJump() override;

    void PlayGhostBlow() { PlayOnce("Level_24"); }
    void ScareHuman() { PlayOnce("Colide"); }

    // Set by the template. The trigger is the breath.
    Handle<GameObject> ghostFlame_Trigger;
    Handle<DragonLook> look;

protected:
    void OnAnimDone() override;
    // The trigger areas see to pedestrians.
    void OnTouchHuman(HumanObject&) override {}
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitParkedVehicle(VehicleObject& vehicle) override;
    void OnHitMovingCar(MovingCar& car) override;

private:
    void LoseSegment(DeathReason reason);
};

// A segment's jaws.
class Ghost_Normal_Trigger : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

// What a segment sees coming, and pulls a face at.
class Ghost_Radar_Trigger : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

// A segment's icy breath.
class Ghost_LV24_Blow : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

class DragonController : public FormController<DragonObject> {
public:
    void Setup(int initZombieCount, Vector2 initMapPos) override;
    float ChopX(float dtTime) override;
    void ProcessJump(int dtTimeStep) override;
    // Removes the last segment, whichever is named.
    void SignalKillZombie(BasePlayerObject* zomObject) override;
    ZombieObject* NewInstanseZombieObject(Vector2 mapPos) override;

protected:
    void Steer(ZombieObject& unit, int slot, float placeX) override;

private:
    void ShowSegments();

    // The head's map y in the last game steps, the latest first.
    std::array<float, 200> m_prevYStatus{};
};

}  // namespace gravelark
