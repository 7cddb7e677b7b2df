// The wave form: a wave sweeps away whatever it touches, and pulls the plain horde along behind it. Each tap
// lifts it a little.
#pragma once

#include "horde/zombie_controller.h"

namespace gravelark {

// The wave. Its controller moves it; its body is only there to make contacts.
class TsunamiObject : public BasePlayerObject {
public:
    TsunamiObject() { m_type = BonusType::Tsunami; }

    // Leaves a running animation whose name contains `animName` alone.
    void PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete = {}) override;
    void PlayDefaultAnim(bool bForce) override;
    void OnGameStep(float dtTime) override;
    void OnContactBegan(const Collision& collision) override;

    void DoScaleUp() { PlayAnim("Idle", true); }
    void DoScaleDown();
    void OnScaleUpDone() { PlayAnim("Idle_2", true); }
    void OnScaleDownDone() { PlayAnim("Idle_1", true); }
};

class TsunamiController : public ZombieController {
public:
    void Setup(int initZombieCount, Vector2 initMapPos) override;
    void Clear() override;
    float ChopX(float dtTime) override;
    void ProcessJump(int dtTimeStep) override;
    BasePlayerObject* GetHeadZombie() const override { return m_tsunamiObject.Get(); }
    void OnGameStep(float dtTime) override;

private:
    Handle<TsunamiObject> m_tsunamiObject;
    float m_beginJumpY = 0;
    float m_jumpTime = 0;
    float m_speedMapX = 0;
};

}  // namespace gravelark
