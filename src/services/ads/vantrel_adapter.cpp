// The Vantrel adapter. Its entries always count as loaded, and its client reports one result for each show.
#include "platform/audio/audio_source.h"
#include "platform/clients/deployment.h"
#include "services/ads/ads_manager.h"

namespace gravelark {

using ShowResult = VantrelClient::ShowResult;

void AdsManager::Vantrel_Init() {
    VantrelClient::Get().Initialize(Deployment().Text("/ads/vantrel/gameId"), false);

    VANTREL_REWARD_OBJ = MakeEntry(AdsNetwork::VANTREL, AdsType::REWARDED);
    VANTREL_REWARD_OBJ.isLoaded = true;
    // The stored flag stays true, so the client's own answer comes from this callback, which asks
    // for the placement the entry has at that moment.
    VANTREL_REWARD_OBJ.OnCheckLoaded = [this] { return Vantrel_IsReadyReward(); };
    VANTREL_REWARD_OBJ.ShowAds = [this] { Vantrel_ShowReward(); };
    AddAdsDisplayObj(AdsType::REWARDED, VANTREL_REWARD_OBJ);

    VANTREL_INTER_OBJ = MakeEntry(AdsNetwork::VANTREL, AdsType::INTER);
    VANTREL_INTER_OBJ.isLoaded = true;
    VANTREL_INTER_OBJ.OnCheckLoaded = [this] { return Vantrel_IsReadyInter(); };
    VANTREL_INTER_OBJ.ShowAds = [this] { Vantrel_ShowInter(); };
    AddAdsDisplayObj(AdsType::INTER, VANTREL_INTER_OBJ);
}

bool AdsManager::Vantrel_IsReadyInter() const {
    return VantrelClient::Get().IsReady(VANTREL_INTER_OBJ.adsPlacement().placement);
}

bool AdsManager::Vantrel_IsReadyReward() const {
    return VantrelClient::Get().IsReady(VANTREL_REWARD_OBJ.adsPlacement().placement);
}

void AdsManager::Vantrel_ShowInter() {
    Log::Info("KALDO - SHOW INTER AD START VANTREL");
    TakeForShow(AdsType::INTER, VANTREL_INTER_OBJ);
    Vantrel_ShowVantrelAd(VANTREL_INTER_OBJ.adsPlacement().placement);
    // The entry is added again as soon as the show call returns, without waiting for the ad's
    // result, which comes back through the relay.
    AddAdsDisplayObj(AdsType::INTER, VANTREL_INTER_OBJ);
}

void AdsManager::Vantrel_ShowReward() {
    Log::Info("KALDO - SHOW REWARD AD START VANTREL");
    TakeForShow(AdsType::REWARDED, VANTREL_REWARD_OBJ);
    Vantrel_ShowVantrelAd(VANTREL_REWARD_OBJ.adsPlacement().placement);
    AddAdsDisplayObj(AdsType::REWARDED, VANTREL_REWARD_OBJ);
}

// The common path of both kinds of ad. The client's result carries no zone, so the zone is noted
// here for the handler to tell the kinds apart. An ad that is not ready reports its failure
// through the same relay as a real result, so callers have one path to follow.
void AdsManager::Vantrel_ShowVantrelAd(const std::string& zone) {
    VANTREL_CURRENT_ZONE = zone;
    const auto onResult = ExecuteOnMainThread.RelayOnce<ShowResult>(
        [this](ShowResult result) { Vantrel_AdCallbackhandler(result); });
    // An empty zone is passed on as no placement, not as a placement with an empty name.
    const VantrelClient::Placement placement = zone.empty() ? std::nullopt : std::optional(zone);
    if (!VantrelClient::Get().IsReady(placement)) {
        onResult(ShowResult::Failed);
        return;
    }
    // Comes after the readiness check, so a show that fails there leaves the sound as it was.
    AudioListener::SetPause(true);
    VantrelClient::Get().Show(placement, onResult);
}

void AdsManager::Vantrel_AdCallbackhandler(ShowResult result) {
    // Reads the noted zone and clears it in one step, so it serves one result. Telling the kinds
    // apart this way relies on the two entries having different placements.
    const bool wasRewarded =
        std::exchange(VANTREL_CURRENT_ZONE, "") == VANTREL_REWARD_OBJ.adsPlacement().placement;
    // Both log texts are filled in, since one handler serves both kinds: a skip gives "SHOW REWARD
    // AD VANTREL SKIPPED" and the same for INTER. Success is derived from the error, so the two
    // cannot disagree.
    const auto complete = [this](AdError error, const std::string& word, bool answersReward) {
        Complete(AdsNetwork::VANTREL, {.success = error == AdError::NONE,
                                       .error = error,
                                       .rewardLog = "SHOW REWARD AD VANTREL " + word,
                                       .interLog = "SHOW INTER AD VANTREL " + word,
                                       .answersReward = answersReward});
    };
    switch (result) {
        case ShowResult::Finished: return complete(AdError::NONE, "SUCCESS", wasRewarded);
        case ShowResult::Skipped: return complete(AdError::SKIP_AD, "SKIPPED", wasRewarded);
        case ShowResult::Failed: return complete(AdError::SHOW_FAIL, "FAILED", true);
    }
    // Reached when the result matches none of the cases above. It still completes, as a failure,
    // so the show does not end without an answer.
    complete(AdError::SHOW_FAIL, "FAILED NO RETURN", true);
}

}  // namespace gravelark
