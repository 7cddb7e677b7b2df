/*
 * Takes requests for ads, hands an accepted one to the best entry of its kind, and turns the
 * network's later report into an answer. A request saves the game's time scale, stores its
 * callback and adds the network to m_awaited before the ad is started. FreezeGame and Complete
 * ignore a network that is not awaited; the end of a show removes it and restores time and sound.
 * InitAds has to run first, or no entry counts as loaded.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/clients/deployment.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/time.h"
#include "services/ads/stand_in_video_card.h"
#include "services/analytics/tracking_manager.h"
#include "services/internet_conntection_watcher.h"

namespace gravelark {

// The wait for the first interstitial starts here: a request 40 seconds later is refused, one
// after 61 seconds may show.
AdsManager::AdsManager() : m_lastShowInter(UtcNow()) {}

void AdsManager::Awake() {
    GetObject().KeepAcrossLoads();
    StandInVideoCard::Install();
}

void AdsManager::Update() {
    // An empty action ends the loop. The log line is written for any queued work, not just for
    // rewards.
    while (const Action action = ExecuteOnMainThread.Take()) {
        Log::Info("DASKO- EVOKLE REWARD!!");
        action();
    }
}

bool AdsManager::IsDevelopmentBuild() {
    return Deployment().Flag("/developmentBuild");
}

void AdsManager::InitAds() {
    Vantrel_Init();
    Ironsrc_Init();
    Applovin_Init();
    Admob_Init();
}

// One loaded entry of either kind is enough for both kinds of request. Only the isLoaded flags are
// read; no client is asked.
bool AdsManager::IsRewardAdAvailable() const {
    const std::array entries{&VANTREL_INTER_OBJ,  &VANTREL_REWARD_OBJ, &IRONSRC_INTER_OBJ,
                             &IRONSRC_REWARD_OBJ, &APPLOVIN_INTER_OBJ, &APPLOVIN_REWARD_OBJ,
                             &ADMOB_INTER_OBJ,    &ADMOB_REWARD_OBJ};
    return std::ranges::any_of(entries, &AdsDisplayObj::IsLoaded);
}

void AdsManager::ShowRewardedAds(RewardCallback callback) {
    SaveTimeScale();
    InternetConntectionWatcher::Instance()->CheckInternetImmediately([&](bool hasInternet) {
        if (!hasInternet || !IsRewardAdAvailable()) {
            if (callback) callback(false, AdError::NO_INTERNET);
            return;
        }
        _showRewardedVideoAds(std::move(callback));
        m_lastShowInter = UtcNow();
        m_showedAdsAtLeastOnce = true;
    });
}

void AdsManager::_showRewardedVideoAds(RewardCallback callback) {
    if (m_bIsShowingRewardAds) {
        Log::Info("DASKO - ADS SHOWING!!");
        return;
    }
    rewardAdsCallback = std::move(callback);
    Present(GetAdsDisplayObj(AdsType::REWARDED));
    m_bIsShowingRewardAds = true;
    TrackingManager::Instance()->sendTrackingAdsRewarded();
}

bool AdsManager::CanShowInter(bool force) const {
    const double waited = UtcNow().SecondsSince(m_lastShowInter);
    // Before the first ad the wait is 60 seconds and force has no effect. After it the wait is 90,
    // and with AD_INTERSTITIAL_FREE at 0 the count of refusals holds nothing back.
    if (!m_showedAdsAtLeastOnce) return waited > AD_INTERSTITIAL_INIT;
    return force || (waited > AD_INTERSTITIAL_INTERVAL && m_freePassInter >= AD_INTERSTITIAL_FREE);
}

void AdsManager::ShowInterstitial(bool /*force*/, Action callback) {
    SaveTimeScale();
    m_bIsShowingRewardAds = false;
    // One that is still pending must not lose its callback to this request.
    if (intersialCallback || !IsRewardAdAvailable() || !CanShowInter(false)) {
        ++m_freePassInter;
        Log::Info("KALDO - SHOW INTER RESET TIMESCALE");
        // While an ad is awaited its freeze must stay; the end of that ad restores the game.
        if (m_awaited.empty()) RestoreGame();
        if (callback) callback();
        return;
    }
    intersialCallback = std::move(callback);
    Present(GetAdsDisplayObj(AdsType::INTER));
    TrackingManager::Instance()->sendTrackingAdsInter();
    m_lastShowInter = UtcNow();
    m_showedAdsAtLeastOnce = true;
}

void AdsManager::ShowBanner() {
    if (m_bIsShowingBannerAds) {
        Log::Info("KALDO - ShowBanner is showing banner");
        return;
    }
    ShowBanner_Internal();
}

void AdsManager::ShowBanner_Internal() {
    AdsDisplayObj& entry = GetAdsDisplayObj(AdsType::BANNER);
    if (!entry.ShowAds) return;  // the networks have not been started
    // Remembered so that HideBanner reaches the network that showed, even if the ranking has
    // changed since.
    m_currentBannerAds = &entry;
    entry.ShowAds();
    TrackingManager::Instance()->sendTrackingAdsBanner();
    m_bIsShowingBannerAds = true;
}

void AdsManager::HideBanner() {
    if (m_currentBannerAds) m_currentBannerAds->HideAds();
    m_bIsShowingBannerAds = false;
}

// While an ad shows, the time scale may be the ad's 0, which must never come back as the game's.
void AdsManager::SaveTimeScale() {
    if (m_awaited.empty()) currentTimeScale = Time::Scale();
}

void AdsManager::Present(AdsDisplayObj& entry) {
    // Added before ShowAds, so that a report made from inside that call is already accepted. A
    // network with two requests out is listed twice.
    m_awaited.push_back(entry.adsNetworkObj.adsNetwork);
    entry.ShowAds();
}

bool AdsManager::IsAwaited(AdsNetwork network) const {
    return std::ranges::count(m_awaited, network) > 0;
}

void AdsManager::FreezeGame(AdsNetwork network) {
    if (!IsAwaited(network)) return;
    Time::SetScale(0);
    AudioListener::SetPause(true);
}

void AdsManager::RestoreGame() {
    Time::SetScale(currentTimeScale);
    AudioListener::SetPause(false);
}

// Gives the game its time and its sound back.
void AdsManager::EndShow(AdsNetwork network) {
    const auto awaited = std::ranges::find(m_awaited, network);
    if (awaited == m_awaited.end()) return;
    m_awaited.erase(awaited);
    RestoreGame();
}

void AdsManager::AnswerReward(bool success, AdError error, std::string_view log) {
    if (!rewardAdsCallback) return;
    if (!log.empty()) Log::Info("KALDO - {}", log);
    std::exchange(rewardAdsCallback, nullptr)(success, error);
}

void AdsManager::AnswerInterstitial(std::string_view log) {
    if (!intersialCallback) return;
    if (!log.empty()) Log::Info("KALDO - {}", log);
    // Emptied before the call, so that a callback asking for another interstitial can store a new
    // one without losing it.
    std::exchange(intersialCallback, nullptr)();
}

void AdsManager::Complete(AdsNetwork network, const Outcome& outcome) {
    if (!IsAwaited(network)) return;
    // Comes before the answers, so that a callback sees the game's own time scale. When
    // restoresGame is false the network stays awaited, and its later close can still end the show.
    if (outcome.restoresGame) EndShow(network);
    if (outcome.answersReward) AnswerReward(outcome.success, outcome.error, outcome.rewardLog);
    AnswerInterstitial(outcome.interLog);
    // Cleared last, so a rewarded request made inside the callback is still dropped.
    m_bIsShowingRewardAds = false;
}

}  // namespace gravelark
