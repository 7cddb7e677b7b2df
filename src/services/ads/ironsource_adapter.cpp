// The ironSource adapter. Its video entries always count as loaded, and a reward is an event of its own.
#include "platform/audio/audio_source.h"
#include "platform/clients/deployment.h"
#include "platform/scene/time.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_source_event_handler.h"

namespace gravelark {

using IRONSOURCE_PACKER::IronSourceEventHandler;

void IronSourceEventHandler::InitAds(const std::string& id) {
    IronSourceClient& client = IronSourceClient::Get();
    client.EnableClientSideCallbacks();
    client.ValidateIntegration();
    client.Initialize(id, {"rewardedvideo", "interstitial", "offerwall", "banner"});
    // Asks for the first interstitial; later ones are asked for when one closes or fails to load.
    client.LoadInterstitial();
}

void IronSourceEventHandler::Start() {
    // The IronSrc_ functions that the handlers call queue their completion again, so it runs after
    // the handler has returned.
    IronSourceClient::Get().Subscribe(
        AdsManager::Instance()->ExecuteOnMainThread.Relay<IronSourceClient::AdEvent>(&OnEvent));
}

void IronSourceEventHandler::OnEvent(IronSourceClient::AdEvent event) {
    using enum IronSourceClient::AdEvent;
    switch (event) {
        case RewardedOpened: return RewardedVideoAdOpenedEvent();
        case RewardedClosed: return RewardedVideoAdClosedEvent();
        case Rewarded: return RewardedVideoAdRewardedEvent();
        case RewardedShowFailed: return RewardedVideoAdShowFailedEvent();
        case InterstitialOpened: return OnIntersialAdOpen();
        case InterstitialClosed: return OnIntersialAdClose();
        case InterstitialLoadFailed: return OnIntersialAdLoadFailed();
        case InterstitialShowFailed: return OnIntersialAdShowFailed();
    }
}

void IronSourceEventHandler::RewardedVideoAdOpenedEvent() {
    OnIntersialAdOpen();
}

void IronSourceEventHandler::RewardedVideoAdClosedEvent() {
    ResumeGame();
    // Sent after every close. A video that has already paid used up its callback in
    // IronSrc_onRewardAds, so for it the SKIP_AD answer finds nobody and this only ends the show.
    AdsManager::Instance()->IronSrc_onAdsSkipped();
}

void IronSourceEventHandler::RewardedVideoAdRewardedEvent() {
    AdsManager::Instance()->IronSrc_onRewardAds();
}

void IronSourceEventHandler::RewardedVideoAdShowFailedEvent() {
    // The shared path writes INTER in the log for a rewarded video too, but Complete still gives
    // the reward callback its SHOW_FAIL.
    OnIntersialAdShowFailed();
}

void IronSourceEventHandler::OnIntersialAdOpen() {
    AdsManager::Instance()->FreezeGame(AdsManager::AdsNetwork::IRONSRC);
}

void IronSourceEventHandler::OnIntersialAdClose() {
    ResumeGame();
    AdsManager::Instance()->IronSrc_onIntersialAdClose();
    IronSourceClient::Get().LoadInterstitial();
}

void IronSourceEventHandler::OnIntersialAdLoadFailed() {
    // Only loads again: this event ends no show and answers no callback.
    IronSourceClient::Get().LoadInterstitial();
}

void IronSourceEventHandler::OnIntersialAdShowFailed() {
    ResumeGame();
    AdsManager::Instance()->IronSrc_onIntersialAdFailed();
}

// The completion that follows puts the game's own time scale back.
void IronSourceEventHandler::ResumeGame() {
    // A game running at 0.5 goes to 0 when the ad opens, to 1 here, and back to 0.5 once the
    // queued completion calls RestoreGame.
    if (!AdsManager::Instance()->IsAwaited(AdsManager::AdsNetwork::IRONSRC)) return;
    Time::SetScale(1);
    AudioListener::SetPause(false);
}

void AdsManager::Ironsrc_Init() {
    // A development build does not return early here; the video show functions below then complete
    // without a video.
    IronSourceEventHandler::Instance()->InitAds(Deployment().Text("/ads/ironsrc/appKey"));

    IRONSRC_INTER_OBJ = MakeEntry(AdsNetwork::IRONSRC, AdsType::INTER);
    IRONSRC_INTER_OBJ.isLoaded = true;
    IRONSRC_INTER_OBJ.OnCheckLoaded = [this] { return Ironsrc_IsReadyInter(); };
    IRONSRC_INTER_OBJ.ShowAds = [this] { Ironsrc_ShowInter(); };
    // Listed without waiting for a load, at 200 + 4 = 204 for the first placement, just behind
    // AppLovin's 203.
    AddAdsDisplayObj(AdsType::INTER, IRONSRC_INTER_OBJ);

    IRONSRC_REWARD_OBJ = MakeEntry(AdsNetwork::IRONSRC, AdsType::REWARDED);
    IRONSRC_REWARD_OBJ.isLoaded = true;
    IRONSRC_REWARD_OBJ.OnCheckLoaded = [this] { return Ironsrc_IsReadyReward(); };
    IRONSRC_REWARD_OBJ.ShowAds = [this] { Ironsrc_ShowReward(); };
    AddAdsDisplayObj(AdsType::REWARDED, IRONSRC_REWARD_OBJ);

    IRONSRC_BANNER_OBJ = MakeEntry(AdsNetwork::IRONSRC, AdsType::BANNER);
    IRONSRC_BANNER_OBJ.isLoaded = true;
    IRONSRC_BANNER_OBJ.OnCheckLoaded = Ironsrc_IsReadyBanner;
    IRONSRC_BANNER_OBJ.ShowAds = [this] { Ironsrc_ShowBanner(); };
    IRONSRC_BANNER_OBJ.HideAds = [this] { Ironsrc_HideBanner(); };
}

// IsLoaded tests that this hook is set but does not run it, so an answer of false does not take
// the entry off the offer.
bool AdsManager::Ironsrc_IsReadyInter() const {
    return IsDevelopmentBuild() || IronSourceClient::Get().IsInterstitialReady();
}

bool AdsManager::Ironsrc_IsReadyReward() const {
    return IsDevelopmentBuild() || IronSourceClient::Get().IsRewardedVideoAvailable();
}

void AdsManager::Ironsrc_ShowInter() {
    Log::Info("KALDO - SHOW INTER AD START IRONSRC");
    TakeForShow(AdsType::INTER, IRONSRC_INTER_OBJ);
    if (IsDevelopmentBuild()) {
        // Only queues the completion, so ShowInterstitial finishes its own bookkeeping first.
        IronSrc_onIntersialAdClose();
    } else {
        IronSourceClient::Get().ShowInterstitial();
    }
    // TakeForShow has just stamped lastShown, so the entry comes back 150 further down: 204
    // becomes 354 after the first show.
    AddAdsDisplayObj(AdsType::INTER, IRONSRC_INTER_OBJ);
}

void AdsManager::Ironsrc_ShowReward() {
    Log::Info("KALDO - SHOW REWARD AD START IRONSRC");
    TakeForShow(AdsType::REWARDED, IRONSRC_REWARD_OBJ);
    if (IsDevelopmentBuild()) {
        // No video opens, so no close will end the show.
        ExecuteOnMainThread.Push([this] {
            // restoresGame keeps its default of true, so this one report both pays and ends the
            // show.
            Complete(AdsNetwork::IRONSRC, {true, AdError::NONE, "SHOW REWARD AD SUCCESS IRONSRC"});
        });
    } else {
        IronSourceClient::Get().ShowRewardedVideo();
    }
    AddAdsDisplayObj(AdsType::REWARDED, IRONSRC_REWARD_OBJ);
}

void AdsManager::Ironsrc_ShowBanner() {
    Log::Info("KALDO - SHOW BANNER AD IRONSRC");
    // The banner is loaded only now, so Ironsrc_IsReadyBanner has nothing to wait for.
    IronSourceClient::Get().LoadBanner();
    IronSourceClient::Get().DisplayBanner();
}

void AdsManager::Ironsrc_HideBanner() {
    Log::Info("KALDO - HIDE BANNER AD IRONSRC");
    IronSourceClient::Get().HideBanner();
}

// The video is still on screen: its close gives the game back.
void AdsManager::IronSrc_onRewardAds() {
    ExecuteOnMainThread.Push([this] {
        // Leaves ironSource in m_awaited, so that Complete still accepts the close and ends the
        // show then.
        Complete(AdsNetwork::IRONSRC, {.success = true,
                                       .rewardLog = "SHOW REWARD AD SUCCESS IRONSRC",
                                       .interLog = "SHOW INTER AD SUCCESS IRONSRC",
                                       .restoresGame = false});
    });
}

void AdsManager::IronSrc_onAdsSkipped() {
    ExecuteOnMainThread.Push([this] {
        Complete(AdsNetwork::IRONSRC, {false, AdError::SKIP_AD, "SHOW REWARD AD SKIPPED IRONSRC",
                                       "SHOW INTER AD SKIPPED IRONSRC"});
    });
}

void AdsManager::IronSrc_onIntersialAdClose() {
    ExecuteOnMainThread.Push([this] {
        Log::Info("KALDO - SHOW INTER AD CLOSED IRONSRC");
        // An interstitial callback takes no result, so the false reaches only a reward callback
        // that is still pending.
        Complete(AdsNetwork::IRONSRC, {false, AdError::NONE});
    });
}

void AdsManager::IronSrc_onIntersialAdFailed() {
    ExecuteOnMainThread.Push([this] {
        Log::Info("KALDO - SHOW INTER AD FAILED IRONSRC");
        // Serves both kinds: a rewarded caller is told SHOW_FAIL, an interstitial one is just
        // called.
        Complete(AdsNetwork::IRONSRC, {false, AdError::SHOW_FAIL});
    });
}

}  // namespace gravelark
