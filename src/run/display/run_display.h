// The view "InGame": the run's counters, its alerts and the pause button.
#pragma once

#include <string_view>

#include "foundation/kit/screens.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace gravelark {

class RunDisplay : public Component {
public:
    static RunDisplay& Build(GameObject& canvas);

    void ShowHordeSize(int count) { m_zombieCountText.Show(count); }
    void ShowBrains(int brains) { m_brainCollectedText.Show(brains); }
    void ShowGold(int gold) { m_goldCollectedText.Show(gold); }
    void ShowClock(float seconds);
    void ShowZoneName(std::string_view name);

    // Pops up the name of a form.
    void ShowBonusAlert(std::string_view name);
    void HideBonusAlert();
    // The warning stays for a while after the last call.
    void ShowWarning();
    void HideWarning();

    bool IsOnPauseButton(Vector2 screenPoint) const;

private:
    // A number that is formatted only when it changes.
    struct Counter {
        void Show(int value);

        kit::Both<Text> label;
        int shown = 0;
    };

    void BuildPage(const kit::Page& page);
    void BuildAlerts(const kit::Page& page);

    Counter m_zombieCountText;
    Counter m_brainCollectedText;
    Counter m_goldCollectedText;
    kit::Both<Text> m_timeText;
    kit::Both<Text> m_zoneNameText;
    kit::Both<Text> m_bonusAlertText;
    kit::Both<GameObject> m_warningIcon;
    kit::Both<Transform> btnPause;
    int m_shownSeconds = 0;
    Tween m_warningDelayCall;
};

}  // namespace gravelark
