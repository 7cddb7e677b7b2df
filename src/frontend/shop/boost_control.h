// Coin boosts: a ladder of multipliers, each step started by a video and running for some minutes of game
// time. The view "MainMenu_status" shows the one that runs.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/screens.h"

namespace gravelark {

class CanvasGroup;

// One step of the ladder, and its countdown.
class BoostItem : public Component {
public:
    BoostItem(int multiplier, int seconds) : boost(multiplier), timeMax(seconds) {}

    // `ending` runs when the time is used up, but not when another step takes over.
    void CountDown(Action ending);
    void ResetBoost();
    void ShowBoost();
    void PauseBoost(bool pause) { pauseCountDown = pause; }
    std::string FormatTime() const;

    const int boost;
    const int timeMax;
    int time = 0;
    bool isRunBoost = false;

private:
    friend class BoostControl;

    Routine CountDownRun(Action ending);
    void ShowRunning(bool running);
    void ShowTime();

    bool pauseCountDown = false;
    kit::Both<Button> boostBtn;
    kit::Both<GameObject> boostItemObject;  // in the start button's place
    kit::Both<Text> timeCountDown;
    kit::Both<GameObject> boostUI;  // on the status view
    kit::Both<Text> timeMainMenu;
};

class BoostControl : public Component {
public:
    static constexpr std::string_view kStatusView = "MainMenu_status";

    static BoostControl& Build(GameObject& canvas);
    // Null in a scene that has none.
    static BoostControl* instance();

    // Fills a square of the menu with the start buttons, of which only the next step's shows.
    void AddLadder(const kit::Page& slot);

    void ClickBoostCoin(int boost);
    void SaveBoost();
    void SetVisiblePanelStatus(bool visible);
    void PauseBoost(bool pause);
    void StartBuffBoost();

    // What a coin pays.
    int Multiplier() const { return currentBoost ? currentBoost->boost : 1; }
    // The step that a video would start; null on the top step.
    const BoostItem* NextBoost() const { return StepOf(Multiplier() + 1); }

    Handle<BoostItem> currentBoost;
    // A boost has started or ended.
    Event<> onChanged;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveBoost(); }

    void BuildStatus(const kit::Page& page);
    BoostItem* StepOf(int multiplier) const;
    BoostItem* FindBoost();
    void ShowBoostCurrent();
    void ShowLadder();
    void StartBoost();
    void EndBoost();

    std::vector<Handle<BoostItem>> boostItems;
    Handle<CanvasGroup> m_statusOpacity;
};

}  // namespace gravelark
