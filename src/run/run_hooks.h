// The calls that a run makes to the screens, the outside services and the debug layer. The scene wires
// the ones it has; a run works with all of them unset.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/event.h"

namespace gravelark {

class LevelConfig;

// Ads, analytics and the games service, as a run needs them.
class RunServices {
public:
    virtual ~RunServices() = default;

    virtual void ShowBanner() = 0;
    // Sends "Start Round", then the progression start "Round".
    virtual void TrackRoundStart() = 0;
    virtual void CheckInternet(std::function<void(bool connected)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
};

// The developers' panel.
class RunDebugLayer {
public:
    virtual ~RunDebugLayer() = default;

    virtual bool isFullMapActive() const = 0;
    virtual bool isGodMode() const = 0;
    // The size of the starting horde, or -1 to leave it alone.
    virtual int GetInitZom() const = 0;
    // The number of tunnels that a run starts with behind it.
    virtual int FirstTunnel() const { return 0; }
    // Whether the head's place and speed are written over the run.
    virtual bool ShowsHeadInfo() const { return false; }
    virtual void SetChopX(float v) = 0;
    // True when it has filled `level`, in which vehicles are car ids and bonuses are forms already.
    virtual bool LoadDebugMap(LevelConfig& level) = 0;
};

struct RunHooks {
    // Both must live as long as the scene.
    RunServices* services = nullptr;
    RunDebugLayer* debugLayer = nullptr;

    // The back key: a view to put on its stack, and whether the run has ended and cannot be paused.
    Event<std::string_view> viewOpened;
    Event<bool> endGameChanged;

    // The menu.
    Event<int> highScoreShown;
    Event<bool> statusPanelShown;
    // Asks the leaderboard list for this many top scores.
    Event<int> leaderboardOpened;

    // The coin boost: its multiplier while one runs, and the moments to store it in the profile.
    std::function<int()> coinMultiplier;
    Event<> boostSaveDue;

    // The daily missions check their progress, then their notice.
    Event<> missionCheckDue;
    // The shop recounts its hats.
    Event<> hatsChanged;

    // The starter-item bar, by consumable slot.
    Event<int, bool> starterItemStocked;
    Event<int> starterItemSpent;
};

}  // namespace gravelark
