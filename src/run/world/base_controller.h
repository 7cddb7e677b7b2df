// The base of the controllers that steer the horde, one for each of its forms. The run drives the current
// one once in every game step.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

class BasePlayerObject;

class BaseController : public Component {
public:
    // Builds a horde of that size at that map position.
    virtual void Setup(int /*initZombieCount*/, Vector2 /*initMapPos*/) { m_pendingTap = false; }
    virtual void Clear() {}
    // Steers the units for this step, and returns how far the world may scroll.
    virtual float ChopX(float /*dtTime*/) { return 0; }
    virtual int CountZombie() const { return 0; }
    virtual int GetZomForce(BasePlayerObject* /*zom*/) const { return CountZombie(); }
    // The run has advanced by that many hundredths of a map unit.
    virtual void ProcessJump(int /*dtTimeStep*/) {}
    // The horde has been blocked for that many half seconds.
    virtual void SignalStuck(int /*stuckStep*/) {}
    virtual void SignalGainZombie(Vector2 /*mapPos*/) {}
    virtual void SignalKillZombie(BasePlayerObject* zomObject);
    virtual BasePlayerObject* GetHeadZombie() const { return nullptr; }
    virtual void OnGameStep(float /*dtTime*/) {}

    void SignalJump() { m_pendingTap = true; }
    void ReleaseJump() { m_pendingTap = false; }

protected:
    bool m_pendingTap = false;
};

}  // namespace gravelark
