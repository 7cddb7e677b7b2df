/*
 * Shows the objects of the selected tab and hides those of its neighbours. A press goes from the
 * button to OnSelectTab, through the callback that the controller sets in Start, and on to
 * SwitchTab, which turns the tab into an index and passes that index to the twin bar.
 */
#include "frontend/widgets/tab_controller.h"

#include "foundation/kit/controls.h"

namespace gravelark {

TabGroup& TabGroup::AddTo(Button& tab, std::vector<Handle<GameObject>> objects) {
    auto& group = tab.GetObject().AddComponent<TabGroup>();
    group.tabGroup = std::move(objects);
    group.offSprite = kit::TabSprite(false);
    group.onSprite = kit::TabSprite(true);
    return group;
}

void TabGroup::Awake() {
    GetObject().GetComponent<Button>()->OnClick([this] { OnSelectTab(); });
}

void TabGroup::OnSelectTab() {
    // Empty until a controller has started, and a press does nothing until then.
    if (onTabSelect) onTabSelect(*this);
}

void TabGroup::Turn(bool on) {
    // Looked up here, since a tab inside a group that is off is turned before it has woken.
    GetObject().GetComponent<Button>()->SetSprite(on ? onSprite : offSprite);
    for (const Handle<GameObject>& object : tabGroup) object->SetActive(on);
}

void TabController::Pair(TabController& one, TabController& other) {
    one.tabControllerExtant = other;
    other.tabControllerExtant = one;
}

void TabController::Start() {
    for (const Handle<TabGroup>& tab : btnTabs) {
        tab->onTabSelect = [this](TabGroup& selected) { SwitchTab(selected); };
    }
    curActiveTabIndex = firstActiveTabIndex;
    ShowOnly(firstActiveTabIndex);
}

void TabController::SwitchTab(TabGroup& selectedTab) {
    const auto found = std::ranges::find(btnTabs, &selectedTab, &Handle<TabGroup>::Get);
    // A tab that is not on this bar changes nothing.
    if (found == btnTabs.end()) return;
    curActiveTabIndex = static_cast<int>(found - btnTabs.begin());
    ShowOnly(curActiveTabIndex);
    Synchro();
}

void TabController::Synchro() {
    // Calls ShowOnly and not SwitchTab, which would synchronise back and keep the twins calling
    // each other without end.
    if (tabControllerExtant) tabControllerExtant->ShowOnly(curActiveTabIndex);
}

// Off first, so that an object which two tabs share ends up shown.
void TabController::ShowOnly(int index) {
    for (int i = 0; i < std::ssize(btnTabs); ++i) {
        if (i != index) btnTabs[i]->TurnOff();
    }
    // An index outside the bar, such as -1, leaves each tab off.
    if (index >= 0 && index < std::ssize(btnTabs)) btnTabs[index]->TurnOn();
}

}  // namespace gravelark
