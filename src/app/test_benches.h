// The scene in which developers try single pieces without a run: the scrolling ground, the zone outline, the
// camera's shakes and its fixed shape, the presentation helpers, and two screens of the older menu.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

class Dropdown;
class ZoneDebugArea;

// Opens the market screen that is among its children.
class TestingController : public Component {
private:
    void Awake() override;
};

class TestBenches : public Component {
public:
    static constexpr char kScene[] = "TestBenches";

    static void BuildScene(GameObject& root);

private:
    void BuildStage(GameObject& gameCanvas, Dropdown& speeds, Dropdown& tiles);
    void BuildButtons(GameObject& grid);
    void Start() override;

    void ShowZone();
    void ScrollZone(float chop);
    void PlayEffect();
    void OpenMarket();
    void SwitchAspect();

    Handle<GameObject> m_canvas;
    Handle<GameObject> m_road;
    Handle<ZoneDebugArea> m_zone;
    Handle<GameObject> m_marketOpener;
    Handle<GameObject> m_aspectCamera;
};

}  // namespace gravelark
