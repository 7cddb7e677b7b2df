/*
 * Runs the loading screen: it starts the services, waits for four steps and then loads the game
 * scene. Awake starts two routines side by side, one testing the connection and one polling the
 * steps each frame. They meet in the ad step, which reads the result of the test. Progress starts
 * at 20 and each finished step adds 20, so the loop ends at 100.
 */
#include "frontend/startup/ui_loading.h"

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/startup/title_art.h"
#include "platform/clients/deployment.h"
#include "platform/device/device.h"
#include "platform/device/wall_clock.h"
#include "platform/net/http_client.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/world/world_object_preloader.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/leaderboard/google_leaderboard.h"
#include "services/push_notification_manager.h"

namespace gravelark {
namespace {

constexpr int kShare = 20;
constexpr int kComplete = 100;
constexpr double kAdWaitSeconds = 20;
constexpr int kFramesPerDot = 31;
constexpr int kMostDots = 3;
constexpr char kLoadingCaption[] = "Now Loading";

void AddRunners(const kit::Page& page) {
    constexpr float kSpacing = 62;
    // Centres five runners: -124, -62, 0, 62 and 124.
    float x = -2 * kSpacing;
    for (const char* run : {"Move_4", "Move_9", "Move_2", "Move_7", "Move_1"}) {
        GameObject& runner = kit::Group(page, "Runner", kit::Bottom(x, kGraveyardGround - 3, 0, 0));
        auto& figure = runner.AddComponent<SkeletonAnimation>("rigs/zombie");
        figure.SetAnimation(run, true);
        x += kSpacing;
    }
}

}  // namespace

void UILoading::BuildScene(GameObject& scene) {
    GameObject& canvas = kit::InterfaceCanvas(scene);
    auto& loading = canvas.AddComponent<UILoading>();
    kit::BuildPages(canvas, [&](const kit::Page& page) { loading.BuildPage(page); });
}

void UILoading::BuildPage(const kit::Page& page) {
    using namespace kit;
    AddTitleScenery(page);
    AddRunners(page);
    const Bar bar = ProgressBar(page, "Progress", Bottom(0, 60, page.Pick(440.f, 560.f), 40));
    m_progressBar.Set(page, bar.fill);
    m_progressText.Set(page, bar.label);
    // Set from the left, so that the words stand still while the dots change.
    m_loadingText.Set(page, Label(page, "LoadingText", Bottom(26, 18, 220, 34), kLoadingCaption,
                                  Outlined(26, kCream).Left()));
}

void UILoading::Awake() {
    StartServices(this);
    trackingInitDone = true;
    // Set before LoadingRoutine starts, since the ad step measures its wait from here.
    m_timeCheckLoading = UtcNow();
    StartRoutine(f_Private_CheckWifi());
    StartRoutine(LoadingRoutine());
}

// The screen may be null; the services then start without a leaderboard callback.
void UILoading::StartServices(UILoading* screen) {
    Log::SetEnabled(false);
    Outside<Device>().SetKeepAwake(true);
    AdsManager::Instance()->InitAds();
    // Subscribes before Init, so that a callback raised during Init is not missed.
    if (screen)
        GoogleLeaderboard::Instance()->initDoneCallback.Add(
            *screen, [screen] { screen->LeaderBoard_initDoneCallback(); });
    GoogleLeaderboard::Instance()->Init();
    LocalStatisticsTracker::Instance()->Load([] { PushNotificationManager::Instance()->initNotification(); });
    TrackingManager::Instance()->InitTracking();
    WorldObjectPreloader::Fetch();
    LocalPlayerProfile::Instance();
}

Routine UILoading::f_Private_CheckWifi() {
    m_HasInternet = false;
    if (Outside<Device>().IsReachable()) {
        const auto request = Outside<HttpClient>().Get(Deployment().Text("/connectivityProbe"));
        while (!request->IsDone()) co_await NextFrame();
        // Whatever error the probe reports counts as no connection.
        m_HasInternet = request->Response().error.empty();
    }
    // Set last, so that the initial false of m_HasInternet is not taken for a finished test.
    m_HasCheckNetworkDone = true;
}

bool UILoading::IsRewardAdAvailable() const {
    return AdsManager::Instance()->IsRewardAdAvailable();
}

// Ready when an ad is there, when the test has found no connection, or after more than 20 seconds.
// The time limit also covers a probe that does not come back.
bool UILoading::IsAdStepReady() const {
    return IsRewardAdAvailable() || (m_HasCheckNetworkDone && !m_HasInternet) ||
           UtcNow().SecondsSince(m_timeCheckLoading) > kAdWaitSeconds;
}

Routine UILoading::LoadingRoutine() {
    bool hasCheckPreloadObject = false;
    bool hasCheckTracking = false;
    bool hasCheckLeaderBoard = false;
    bool hasCheckAds = false;
    const auto count = [this](bool& counted, bool done, std::string_view step) {
        // Tests done first: std::exchange marks the step as counted, and doing so early would lose
        // its share for good. Later passes find the mark and add nothing.
        if (!done || std::exchange(counted, true)) return;
        loadingProgress += kShare;
        Log::Info("************ {} Done ************", step);
    };

    // The starting 20 and four steps of 20 make 100. Another step needs a smaller kShare, or the
    // loop would end before the last one.
    loadingProgress = kShare;
    do {
        count(hasCheckPreloadObject, WorldObjectPreloader::AllObjectsLoaded(), "Loading Object");
        // The flag is already set in Awake, so the first number shown is at least 40%.
        count(hasCheckTracking, trackingInitDone, "Tracking Init");
        count(hasCheckLeaderBoard, leaderBoardInitDone, "LeaderBoard INIT");
        count(hasCheckAds, IsAdStepReady(), "ADS INIT");
        m_progressText.Each(&Text::SetText, fmt::format("{}%", loadingProgress));
        // The cast comes before the division, which would otherwise give 0 for anything below 100.
        m_progressBar.Each(&Image::SetFillAmount, static_cast<float>(loadingProgress) / kComplete);
        // Comes after the drawing, so 100% is on screen for a frame before the game scene is
        // requested.
        co_await NextFrame();
    } while (loadingProgress < kComplete);
    Log::Info("Loading Done");
    LoadMainGame();
}

void UILoading::LoadMainGame() {
    Scenes::LoadAsync(kGameScene);
}

void UILoading::Update() {
    if (++frameCount < kFramesPerDot) return;
    frameCount = 0;
    // Runs through 0, 1, 2 and 3 dots and back to 0, a round of 4 × 31 = 124 frames.
    countDot = (countDot + 1) % (kMostDots + 1);
    m_loadingText.Each(&Text::SetText, kLoadingCaption + std::string(countDot, '.'));
}

}  // namespace gravelark
