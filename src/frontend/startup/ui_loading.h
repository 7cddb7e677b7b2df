// The loading screen. It starts the game's services, fills its bar as they come up, and then loads the game.
#pragma once

#include "foundation/kit/screens.h"
#include "platform/device/date_time.h"

namespace gravelark {

class UILoading : public Component {
public:
    static constexpr char kScene[] = "Loading";
    static constexpr char kGameScene[] = "MainGame_AfterLoad";

    static void BuildScene(GameObject& scene);
    // Everything that a run needs, with the debug log switched off before anything can write to it. A loading
    // screen is told when the sign-in has ended. The older chain, which has no loading screen, calls it too.
    static void StartServices(UILoading* screen = nullptr);

    void LeaderBoard_initDoneCallback() { leaderBoardInitDone = true; }

private:
    void BuildPage(const kit::Page& page);
    void Awake() override;
    void Update() override;

    Routine f_Private_CheckWifi();
    Routine LoadingRoutine();
    void LoadMainGame();
    // Today's networks say yes from the start; the probe and the time-out are for one that has to load first.
    virtual bool IsRewardAdAvailable() const;
    bool IsAdStepReady() const;

    bool trackingInitDone = false;
    bool leaderBoardInitDone = false;
    bool m_HasInternet = false;
    bool m_HasCheckNetworkDone = false;
    int loadingProgress = 0;  // percent
    int countDot = 0;
    int frameCount = 0;
    DateTime m_timeCheckLoading;

    kit::Both<Text> m_progressText;
    kit::Both<Text> m_loadingText;
    kit::Both<Image> m_progressBar;
};

}  // namespace gravelark
