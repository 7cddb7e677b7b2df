// The AdMob adapter. It holds one ad object of each kind, and loads the next one itself.
#include "platform/clients/deployment.h"
#include "services/ads/ads_manager.h"

namespace gravelark {
namespace {

using AdMobEvent = AdMobClient::AdEvent;

constexpr float kAdMobRetrySeconds = 1;

}  // namespace

// Hooks the adapter into AdsManager: the entries carry callbacks that test, show and, for the
// banner, hide the ad. An entry is handed to AddAdsDisplayObj only when its Loaded event arrives.
void AdsManager::Admob_Init() {
    AdMobClient::Get().Initialize(Deployment().Text("/ads/admob/appId"));

    ADMOB_INTER_OBJ = MakeEntry(AdsNetwork::ADMOB, AdsType::INTER);
    ADMOB_INTER_OBJ.OnCheckLoaded = [this] { return Admob_IsReadyInter(); };
    ADMOB_INTER_OBJ.ShowAds = [this] { Admob_ShowInter(); };
    ADMOB_REWARD_OBJ = MakeEntry(AdsNetwork::ADMOB, AdsType::REWARDED);
    ADMOB_REWARD_OBJ.OnCheckLoaded = [this] { return Admob_IsReadyReward(); };
    ADMOB_REWARD_OBJ.ShowAds = [this] { Admob_ShowReward(); };
    ADMOB_BANNER_OBJ = MakeEntry(AdsNetwork::ADMOB, AdsType::BANNER);
    ADMOB_BANNER_OBJ.OnCheckLoaded = Admob_IsReadyBanner;
    ADMOB_BANNER_OBJ.ShowAds = [this] { Admob_ShowBanner(); };
    ADMOB_BANNER_OBJ.HideAds = [this] { Admob_HideBanner(); };

    // These come after the entries are made, because Admob_Load reads the placement from them. The
    // banner is not loaded here; its first load comes from Admob_ShowBanner.
    Admob_LoadInter();
    Admob_LoadReward();
}

// Shared by the three kinds. A call while isLoading is set does nothing, so a retry or a show
// cannot replace an ad that is still loading. The placement is read afresh each time, so
// NextPlacement has to be called before this.
void AdsManager::Admob_Load(AdMobSlot& slot, AdMobClient::Format format, const AdsDisplayObj& entry,
                            AdMobHandler handler) {
    if (slot.isLoading) return;
    // Assignment alone would destroy the old ad only after the new one had been created; this way
    // the slot's two ads never exist together.
    slot.ad.reset();
    slot.ad = AdMobClient::Get().CreateAd(
        format, entry.adsPlacement().placement,
        ExecuteOnMainThread.Relay<AdMobEvent, std::string>(std::bind_front(handler, this)));
    slot.ad->Load();
    slot.isLoading = true;
}

void AdsManager::Admob_LoadInter() {
    Admob_Load(Admob_interAds, AdMobClient::Format::Interstitial, ADMOB_INTER_OBJ,
               &AdsManager::Admob_OnInterEvent);
}

void AdsManager::Admob_LoadReward() {
    Admob_Load(Admob_rewardAds, AdMobClient::Format::Rewarded, ADMOB_REWARD_OBJ,
               &AdsManager::Admob_OnRewardEvent);
}

void AdsManager::Admob_LoadBanner() {
    Admob_Load(Admob_bannerAds, AdMobClient::Format::Banner, ADMOB_BANNER_OBJ,
               &AdsManager::Admob_OnBannerEvent);
}

void AdsManager::Admob_ShowInter() {
    TakeForShow(AdsType::INTER, ADMOB_INTER_OBJ);
    Admob_interAds.ad->Show();
}

void AdsManager::Admob_ShowReward() {
    TakeForShow(AdsType::REWARDED, ADMOB_REWARD_OBJ);
    Admob_rewardAds.ad->Show();
}

void AdsManager::Admob_ShowBanner() {
    // Each show asks for a new ad first. If a load is under way, the call returns and the ad in
    // the slot is kept, so either way there is an object for Show below.
    Admob_LoadBanner();
    RemoveAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
    Admob_bannerAds.ad->Show();
}

// Acts on the ad that is in the slot now, so the banner must have been shown before.
void AdsManager::Admob_HideBanner() {
    Admob_bannerAds.ad->Hide();
}

void AdsManager::Admob_OnInterEvent(AdMobEvent event, const std::string& message) {
    AdsDisplayObj& entry = ADMOB_INTER_OBJ;
    // Cleared ahead of the switch because Closed loads the next ad. Admob_Load would turn that
    // call away while the flag was set, and clearing it afterwards would wipe the flag of the new
    // load.
    Admob_interAds.isLoading = false;
    switch (event) {
        case AdMobEvent::Loaded:
            Log::Info("KALDO - SHOW INTER AD VIDEO LOADED ADMOB");
            entry.isLoaded = true;
            AddAdsDisplayObj(AdsType::INTER, entry);
            break;
        case AdMobEvent::FailedToLoad:
            Log::Info("KALDO - SHOW INTER AD VIDEO FAILED TO LOAD ADMOB {}|{}",
                      entry.adsPlacement().placement, message);
            StartRoutine(Admob_RetryLoadIntersial(kAdMobRetrySeconds));
            break;
        case AdMobEvent::Opening:
            Log::Info("KALDO - SHOW INTER AD VIDEO OPEN ADMOB");
            // An ad is used up once it is on screen. The entry counts as loaded again when the
            // next Loaded event comes.
            entry.isLoaded = false;
            break;
        case AdMobEvent::Closed:
            Log::Info("KALDO - SHOW INTER AD VIDEO CLOSED ADMOB");
            // There is no reward to wait for here, so closing the ad is the success and is
            // reported at once.
            Complete(AdsNetwork::ADMOB, {true, AdError::NONE});
            // Moves on before the load, which takes the placement that is current. The argument is
            // true after a showing and false after a failed load.
            entry.NextPlacement(true);
            Admob_LoadInter();
            break;
        case AdMobEvent::FailedToShow: Complete(AdsNetwork::ADMOB, {false, AdError::SHOW_FAIL}); break;
        case AdMobEvent::LeavingApplication:
            Log::Info("KALDO - SHOW INTER AD VIDEO LEAVING APP ADMOB");
            break;
        case AdMobEvent::EarnedReward: break;
    }
}

void AdsManager::Admob_OnRewardEvent(AdMobEvent event, const std::string& message) {
    AdsDisplayObj& entry = ADMOB_REWARD_OBJ;
    switch (event) {
        case AdMobEvent::Loaded:
            Log::Info("KALDO - SHOW REWARD AD VIDEO LOADED ADMOB");
            entry.isLoaded = true;
            AddAdsDisplayObj(AdsType::REWARDED, entry);
            break;
        case AdMobEvent::FailedToLoad:
            Log::Info("KALDO - SHOW REWARD AD VIDEO FAIL TO LOAD ADMOB {}|{}", entry.adsPlacement().placement,
                      message);
            StartRoutine(Admob_RetryLoadRewardVideos(kAdMobRetrySeconds));
            entry.isLoaded = false;
            break;
        case AdMobEvent::FailedToShow:
            Log::Info("KALDO - SHOW REWARD AD FAILED ADMOB");
            StartRoutine(Admob_GiveReward(false, AdError::SHOW_FAIL));
            break;
        case AdMobEvent::Opening:
            Log::Info("KALDO - SHOW REWARD AD VIDEO START ADMOB");
            entry.isLoaded = false;
            break;
        case AdMobEvent::EarnedReward:
            Log::Info("KALDO - SHOW REWARD AD VIDEO REWARD ADMOB");
            StartRoutine(Admob_GiveReward(true, AdError::NONE));
            break;
        case AdMobEvent::Closed:
            Log::Info("KALDO - SHOW REWARD AD VIDEO CLOSED ADMOB");
            entry.NextPlacement(true);
            Admob_LoadReward();
            // Sent on every close, since nothing here records whether a reward was earned. If
            // EarnedReward came earlier in the same frame, its result (true, NONE) is reported
            // first and this one (false, SKIP_AD) second. When the ad is closed early, this is the
            // only result.
            StartRoutine(Admob_GiveReward(false, AdError::SKIP_AD));
            break;
        case AdMobEvent::LeavingApplication: return;
    }
    Admob_rewardAds.isLoading = false;
}

void AdsManager::Admob_OnBannerEvent(AdMobEvent event, const std::string& /*message*/) {
    Admob_bannerAds.isLoading = false;
    switch (event) {
        case AdMobEvent::Loaded:
            Log::Info("KALDO - SHOW BANNER AD LOADED ADMOB");
            ADMOB_BANNER_OBJ.isLoaded = true;
            AddAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
            break;
        case AdMobEvent::FailedToLoad:
            Log::Info("KALDO - SHOW BANNER AD FAILED ADMOB");
            StartRoutine(Admob_RetryLoadBanner(kAdMobRetrySeconds));
            ADMOB_BANNER_OBJ.isLoaded = false;
            break;
        case AdMobEvent::Opening: Log::Info("KALDO - SHOW BANNER AD OPENED ADMOB"); break;
        case AdMobEvent::Closed: Log::Info("KALDO - SHOW BANNER AD CLOSED ADMOB"); break;
        case AdMobEvent::LeavingApplication: Log::Info("KALDO - SHOW BANNER AD LEAVING APP ADMOB"); break;
        case AdMobEvent::FailedToShow:
        case AdMobEvent::EarnedReward: break;
    }
}

// One round of the retry: the wait, the next placement, then the load, whose own failure starts
// another round. While loads keep failing, attempts are thus at least waitTime apart. The other
// two kinds go through the same steps with their own entry and slot.
Routine AdsManager::Admob_RetryLoadIntersial(float waitTime) {
    co_await WaitSeconds(waitTime);
    Log::Info("KALDO - SHOW INTER AD VIDEO RELOAD ADMOB");
    ADMOB_INTER_OBJ.NextPlacement(false);
    Admob_LoadInter();
}

Routine AdsManager::Admob_RetryLoadRewardVideos(float waitTime) {
    co_await WaitSeconds(waitTime);
    Log::Info("KALDO - SHOW REWARD AD RELOAD ADMOB");
    ADMOB_REWARD_OBJ.NextPlacement(false);
    Admob_LoadReward();
}

Routine AdsManager::Admob_RetryLoadBanner(float waitTime) {
    co_await WaitSeconds(waitTime);
    Log::Info("KALDO - SHOW BANNER AD RELOAD ADMOB");
    ADMOB_BANNER_OBJ.NextPlacement(false);
    Admob_LoadBanner();
}

// Routines of one frame end in the order in which they began, so a reward wins over the close that follows
// it.
Routine AdsManager::Admob_GiveReward(bool isSuccess, AdError error) {
    co_await EndOfFrame();
    Complete(AdsNetwork::ADMOB, {isSuccess, error});
}

}  // namespace gravelark
