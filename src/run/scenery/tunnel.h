// The tunnel between two zones: its scenery, the two triggers in it that raise the speed and change the
// theme, and its marker.
#pragma once

#include <vector>

#include "run/world/base_object.h"

namespace gravelark {

class Text;

class TransitionObject : public BaseObject {
public:
    // Shows the left half of one zone and the right half of another.
    void Setup(int fromZone, int toZone);

    // Set by the scene, by zone.
    std::vector<Handle<GameObject>> leftZones;
    std::vector<Handle<GameObject>> rightZones;

private:
    Handle<GameObject> lastLeft;
    Handle<GameObject> lastRight;
};

// Acts once, on the first unit that enters it.
class TunnelTrigger : public Component {
public:
    void ResetTrigger() { SetTriggered(false); }

private:
    virtual void Fire() = 0;
    void OnTriggerEnter(Collider& other) override;
    void SetTriggered(bool triggered);

    bool m_hasTriggerOnce = false;
};

class TriggerChangeSpeed : public TunnelTrigger {
    void Fire() override;
};

class TriggerChangeTheme : public TunnelTrigger {
    void Fire() override;
};

// Tells the quests when it is far behind the horde. The run lays none of these.
class MilestoneObject : public BaseObject {
public:
    void SetSize(Vector2 size);
    // A marker keeps no state that a new use would have to clear.
    void ResetTrigger() {}
    void OnGameStep(float dtTime) override;

    Vector2 mapSize() const { return m_mapSize; }

    // Set by the template.
    Handle<Text> valueText;

private:
    Vector2 m_mapSize{};
};

}  // namespace gravelark
