// A tab bar whose tabs switch groups of objects on and off, mirrored onto the other orientation's bar.
#pragma once

#include <functional>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace gravelark {

class Button;

class TabGroup : public Component {
public:
    // Makes one of the kit's tabs show `objects` while it is on.
    static TabGroup& AddTo(Button& tab, std::vector<Handle<GameObject>> objects);

    void TurnOn() { Turn(true); }
    void TurnOff() { Turn(false); }
    void OnSelectTab();

    std::function<void(TabGroup&)> onTabSelect;
    std::vector<Handle<GameObject>> tabGroup;
    Sprite offSprite;
    Sprite onSprite;

protected:
    void Awake() override;

private:
    void Turn(bool on);
};

class TabController : public Component {
public:
    // Makes each the other's twin. Both have the same tabs in the same order.
    static void Pair(TabController& one, TabController& other);

    void SwitchTab(TabGroup& selectedTab);
    void Synchro();

    Handle<TabController> tabControllerExtant;
    std::vector<Handle<TabGroup>> btnTabs;
    int firstActiveTabIndex = 0;
    int curActiveTabIndex = 0;

protected:
    void Start() override;

private:
    void ShowOnly(int index);
};

}  // namespace gravelark
