// The AppLovin adapter. Its client reports in texts, on the main thread.
#include "foundation/utility/motion.h"
#include "platform/clients/deployment.h"
#include "services/ads/ads_manager.h"

namespace gravelark {
namespace {

constexpr int kFramesBeforeListening = 3;

// Whether `ev` names this event, which is then logged.
bool Heard(std::string_view ev, std::string_view name, std::string_view kind,
           const AdsManager::AdsDisplayObj& entry) {
    // Matches anywhere in the text, so the event may carry more than its name. None of the names
    // tested for one kind contains another, so the order of the tests does not matter.
    if (ev.find(name) == std::string_view::npos) return false;
    Log::Info("KALDO - SHOW {} AD APPLOVIN {} {}", kind, name, entry.adsPlacement().ToString());
    return true;
}

}  // namespace

void AdsManager::Applovin_Init() {
    // Leaves the entries without hooks, so IsLoaded stays false and none of them is offered in a
    // development build.
    if (IsDevelopmentBuild()) return;
    // MakeEntry replaces the whole entry, so the hooks must be set after it. The entry stays
    // unloaded and unlisted until the client reports a load.
    APPLOVIN_INTER_OBJ = MakeEntry(AdsNetwork::APPLOVIN, AdsType::INTER);
    APPLOVIN_INTER_OBJ.OnCheckLoaded = [this] { return Applovin_IsReadyInter(); };
    APPLOVIN_INTER_OBJ.ShowAds = [this] { Applovin_ShowInter(); };
    APPLOVIN_REWARD_OBJ = MakeEntry(AdsNetwork::APPLOVIN, AdsType::REWARDED);
    APPLOVIN_REWARD_OBJ.OnCheckLoaded = [this] { return Applovin_IsReadyReward(); };
    APPLOVIN_REWARD_OBJ.ShowAds = [this] { Applovin_ShowReward(); };
    APPLOVIN_BANNER_OBJ = MakeEntry(AdsNetwork::APPLOVIN, AdsType::BANNER);
    APPLOVIN_BANNER_OBJ.OnCheckLoaded = [this] { return Applovin_IsReadyBanner(); };
    APPLOVIN_BANNER_OBJ.ShowAds = [this] { Applovin_ShowBanner(); };
    APPLOVIN_BANNER_OBJ.HideAds = [this] { Applovin_HideBanner(); };

    AppLovinClient& client = AppLovinClient::Get();
    client.SetSdkKey(Deployment().Text("/ads/applovin/sdkKey"));
    client.InitializeSdk();
    client.SetRewardedVideoUsername(Deployment().Text("/ads/applovin/rewardUsername"));
    StartRoutine(
        UtilityHandler::WaitForFrames(kFramesBeforeListening, [this] { Applovin_StartListening(); }));
}

void AdsManager::Applovin_StartListening() {
    Log::Info("Has set Listener for applovin");
    AppLovinClient& client = AppLovinClient::Get();
    // Set before the loads below, so that their reports are not missed.
    client.SetListener("AdsManager", ExecuteOnMainThread.RelayAtOnce<const std::string&>(
                                         [this](const std::string& ev) { onAppLovinEventReceived(ev); }));
    client.PreloadInterstitial(APPLOVIN_INTER_OBJ.adsPlacement().placement);
    client.LoadRewardedVideo(APPLOVIN_REWARD_OBJ.adsPlacement().placement);
}

// This is the entry's own OnCheckLoaded hook, and it asks IsLoaded in turn. That does not loop,
// because IsLoaded only tests that the hook is set.
bool AdsManager::Applovin_IsReadyInter() const {
    return IsDevelopmentBuild() || APPLOVIN_INTER_OBJ.IsLoaded();
}

bool AdsManager::Applovin_IsReadyReward() const {
    return IsDevelopmentBuild() || APPLOVIN_REWARD_OBJ.IsLoaded();
}

bool AdsManager::Applovin_IsReadyBanner() const {
    return IsDevelopmentBuild() || APPLOVIN_BANNER_OBJ.IsLoaded();
}

void AdsManager::Applovin_ShowInter() {
    Log::Info("KALDO - SHOW INTER AD START APPLOVIN");
    // Takes the entry off the list until the next LOADEDINTER puts it back.
    TakeForShow(AdsType::INTER, APPLOVIN_INTER_OBJ);
    AppLovinClient::Get().ShowInterstitial(APPLOVIN_INTER_OBJ.adsPlacement().placement);
}

void AdsManager::Applovin_ShowReward() {
    Log::Info("KALDO - SHOW REWARD AD START APPLOVIN");
    TakeForShow(AdsType::REWARDED, APPLOVIN_REWARD_OBJ);
    AppLovinClient::Get().ShowRewardedVideo(APPLOVIN_REWARD_OBJ.adsPlacement().placement);
}

void AdsManager::Applovin_ShowBanner() {
    AppLovinClient::Get().ShowBanner(APPLOVIN_BANNER_OBJ.adsPlacement().placement);
}

void AdsManager::Applovin_HideBanner() {
    AppLovinClient::Get().HideBanner();
}

void AdsManager::onAppLovinEventReceived(const std::string& ev) {
    Log::Info("KALDO - Apploving receivent!! {}", ev);
    // Without placements, adsPlacement would index an empty vector when Heard writes its log line.
    // MakeEntry leaves at least one.
    if (APPLOVIN_REWARD_OBJ.placements.empty()) return;  // not started
    // Compares the whole text, where Heard accepts a part of it. DISPLAYEDREWARDED does not freeze
    // the game; for a rewarded video that is left to VIDEOBEGAN.
    if (ev == "DISPLAYEDINTER" || ev == "VIDEOBEGAN") FreezeGame(AdsNetwork::APPLOVIN);
    Applovin_OnRewardEvent(ev);
    Applovin_OnInterEvent(ev);
}

void AdsManager::Applovin_OnRewardEvent(std::string_view ev) {
    AdsDisplayObj& entry = APPLOVIN_REWARD_OBJ;
    const auto heard = [&](std::string_view name) { return Heard(ev, name, "REWARD", entry); };
    const auto loadNext = [&](bool hasShown) {
        AppLovinClient::Get().LoadRewardedVideo(entry.NextPlacement(hasShown).placement);
    };

    if (heard("HIDDENREWARDED")) {
        // The client does not tell a skipped video from a watched one, so both pay.
        if (IsAwaited(AdsNetwork::APPLOVIN)) {
            // Answered before EndShow, so the network is still awaited while the callback runs,
            // and a request made in it cannot save the ad's 0 as the game's time scale.
            AnswerReward(true, AdError::NONE);
            EndShow(AdsNetwork::APPLOVIN);
            m_bIsShowingRewardAds = false;
        }
        loadNext(true);
    } else if (heard("DISPLAYEDREWARDED")) {
        entry.isLoaded = false;
    } else if (heard("LOADEDREWARDED")) {
        entry.isLoaded = true;
        // The key is made anew for each load: 203 for the first placement, or 353 if it was shown
        // once within the last 15 minutes.
        AddAdsDisplayObj(AdsType::REWARDED, entry);
    } else if (heard("LOADREWARDEDFAILED")) {
        // The next placement is asked for at once; with two of them, repeated failures alternate
        // between 0 and 1.
        loadNext(false);
    } else if (heard("SHOWREWARDEDFAILED")) {
        // The rest of Outcome keeps its defaults, so time and sound come back and no log line is
        // written.
        Complete(AdsNetwork::APPLOVIN, {false, AdError::SHOW_FAIL});
        loadNext(false);
    }
}

void AdsManager::Applovin_OnInterEvent(std::string_view ev) {
    AdsDisplayObj& entry = APPLOVIN_INTER_OBJ;
    const auto heard = [&](std::string_view name) { return Heard(ev, name, "INTER", entry); };
    const auto loadNext = [&](bool hasShown) {
        AppLovinClient::Get().PreloadInterstitial(entry.NextPlacement(hasShown).placement);
    };

    if (heard("HIDDENINTER")) {
        // The next ad is asked for even when the report is late or repeated, and before the
        // callback runs.
        loadNext(true);
        if (!IsAwaited(AdsNetwork::APPLOVIN)) return;
        // Answers only the interstitial callback, where Complete would also answer a pending
        // rewarded one.
        AnswerInterstitial();
        EndShow(AdsNetwork::APPLOVIN);
        m_bIsShowingRewardAds = false;
    } else if (heard("DISPLAYEDINTER")) {
        entry.isLoaded = false;
    } else if (heard("LOADEDINTER")) {
        entry.isLoaded = true;
        AddAdsDisplayObj(AdsType::INTER, entry);
    } else if (heard("LOADINTERFAILED")) {
        loadNext(false);
    } else if (heard("SHOWINTERFAILED")) {
        // Does nothing when AppLovin is not awaited, but the next placement is loaded in either
        // case.
        Complete(AdsNetwork::APPLOVIN, {false, AdError::SHOW_FAIL});
        loadNext(false);
    }
}

}  // namespace gravelark
