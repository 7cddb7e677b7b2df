// The developers' panel over a run. With it every zone is playable, the scroll speed is drawn as a bar, the
// head unit's state is printed, and a test map with one chosen object can stand in for the level files.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "run/run_hooks.h"

namespace gravelark {

class Button;
class Dropdown;
class Image;

class DebugLayer : public Component, public RunDebugLayer {
public:
    static constexpr int kNoMode = -1;
    static constexpr int kSingleObjectMode = 0;

    // The scene gives it to the run, as `RunHooks::debugLayer`.
    static DebugLayer& Build(GameObject& canvas);

    // The button that leads to the test benches.
    Event<> benchesWanted;

    void OnMaximiumSwitch();
    // Choosing the selected mode again leaves none selected. A change shows from the next level on.
    void OnChangeDebugMode(int idx);
    void LoadSingleObjectMap(LevelConfig& levelConfig) const;

    bool isFullMapActive() const override { return true; }
    bool isGodMode() const override { return false; }
    int GetInitZom() const override { return -1; }
    bool ShowsHeadInfo() const override { return true; }
    void SetChopX(float v) override;
    bool LoadDebugMap(LevelConfig& levelConfig) override;

private:
    void BuildOptions(GameObject& panel);
    void Awake() override;

    std::vector<Handle<Button>> m_debugModes;
    Handle<Dropdown> m_objectTypeDropDown;
    Handle<Dropdown> m_objectCountDropDown;
    Handle<GameObject> m_maximiumLayer;
    Handle<Image> m_chopXFill;
    int m_debugMode = kNoMode;
    bool m_bMaximium = false;
};

}  // namespace gravelark
