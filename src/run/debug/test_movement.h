// The scrolling bench: one kind of ground piece slides by at a chosen speed with nothing else going on, so
// that judder and seams can be told from faults of the run.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace gravelark {

class Dropdown;

class TestMovement : public Component {
public:
    // The pieces start at the bench's own origin. It fills both lists, and listens to the one of tiles.
    static TestMovement& Build(GameObject& parent, Dropdown& speeds, Dropdown& tiles);

    // How far everything has just moved to the left, in map units.
    Event<float> chopped;

    void OnChangeTile();

private:
    void Awake() override;
    void Update() override;

    void GenerateZoneMap(float initDist);
    GameObject& NewGround();
    void QuerryAndChop(float chop);

    Handle<Dropdown> m_speedDropDown;
    Handle<Dropdown> m_tileDropDown;
    Handle<GameObject> m_sampleGround;
    std::vector<Handle<GameObject>> m_activeObjects;
    // Map units. A float would open seams between the pieces within minutes.
    double m_mapMaxView = 0;
    double m_mapWeight = 0;
};

}  // namespace gravelark
