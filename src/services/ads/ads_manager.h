// The one door to advertising: rewarded videos, interstitials and the banner, mediated over four networks. It
// credits nothing; a caller pays its reward in its callback, and only when that is told `true`.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "platform/clients/ad_clients.h"
#include "platform/device/date_time.h"
#include "services/main_thread_queue.h"

namespace gravelark {

namespace IRONSOURCE_PACKER {
class IronSourceEventHandler;
}

class AdsManager : public Singleton_Template<AdsManager> {
public:
    enum class AdsType { BANNER, INTER, REWARDED };
    enum class AdsNetwork { APPLOVIN, VANTREL, IRONSRC, ADMOB, NONE };
    enum class AdError { SHOW_FAIL, NO_INTERNET, SKIP_AD, NONE };

    using RewardCallback = std::function<void(bool rewarded, AdError error)>;

    static constexpr int AD_INTERSTITIAL_INIT = 60;      // seconds
    static constexpr int AD_INTERSTITIAL_INTERVAL = 90;  // seconds
    static constexpr int AD_INTERSTITIAL_FREE = 0;
    static constexpr int AD_ROTATOR_TIMER_MINUTE = 15;
    static constexpr int AD_EXTRA_WEIGHT_PER_SHOWN = 150;

    // One zone or ad unit of a network. A lower value ranks first.
    struct AdsPlacementObj {
        std::string placement;
        int value = 0;

        std::string ToString() const;
    };

    // One network, for one kind of ad.
    struct AdsNetworkObj {
        AdsNetwork adsNetwork = AdsNetwork::NONE;
        int value = 0;
        DateTime lastShown{};
        int extraWeight = 0;  // the penalty for having shown lately

        std::string ToString() const;
    };

    // One network's ad of one kind, as the ranked lists hold it.
    struct AdsDisplayObj {
        AdsNetworkObj adsNetworkObj;
        std::vector<AdsPlacementObj> placements;
        int placementIdx = 0;
        bool isLoaded = false;
        std::function<bool()> OnCheckLoaded;
        Action ShowAds;
        Action HideAds;

        const AdsPlacementObj& adsPlacement() const { return placements[placementIdx]; }
        // Does not run the readiness query.
        bool IsLoaded() const { return isLoaded && OnCheckLoaded; }
        const AdsPlacementObj& NextPlacement(bool hasShown);
        std::string ToString() const;
    };

    using RankedList = std::map<int, AdsDisplayObj*>;

    AdsManager();

    void InitAds();
    bool IsRewardAdAvailable() const;

    // Answers once: at once without a connection, otherwise in a later frame. A request made while a rewarded
    // video shows, or from inside such an answer, is dropped unanswered.
    void ShowRewardedAds(RewardCallback callback);
    // The callback runs once: at once when pacing refuses, which `force` does not bypass.
    void ShowInterstitial(bool force, Action callback);
    void ShowBanner();
    void HideBanner();

    // The entries on offer, best first.
    const RankedList& Ranking(AdsType adsType) const { return m_ranked[static_cast<int>(adsType)]; }
    // The best loaded entry, or else AdMob's.
    AdsDisplayObj& GetAdsDisplayObj(AdsType adsType);

    void onAppLovinEventReceived(const std::string& ev);

private:
    friend class IRONSOURCE_PACKER::IronSourceEventHandler;

    // How an ad ended. The log lines are written before the callback of their kind, when one is pending.
    struct Outcome {
        bool success = false;
        AdError error = AdError::NONE;
        std::string rewardLog{};
        std::string interLog{};
        bool restoresGame = true;
        bool answersReward = true;
    };

    // A kind's current AdMob ad.
    struct AdMobSlot {
        std::unique_ptr<AdMobClient::Ad> ad;
        bool isLoading = false;
    };

    void Awake() override;
    void Update() override;

    // Ranking: ads_ranking.cpp.
    static AdsDisplayObj MakeEntry(AdsNetwork network, AdsType adsType);
    void AddAdsDisplayObj(AdsType adsType, AdsDisplayObj& entry);
    void RemoveAdsDisplayObj(AdsType adsType, AdsDisplayObj& entry);
    void TakeForShow(AdsType adsType, AdsDisplayObj& entry);

    // Requests and their answers: ads_manager.cpp.
    static bool IsDevelopmentBuild();
    void _showRewardedVideoAds(RewardCallback callback);
    bool CanShowInter(bool force) const;
    void ShowBanner_Internal();
    void SaveTimeScale();
    void Present(AdsDisplayObj& entry);
    bool IsAwaited(AdsNetwork network) const;
    void FreezeGame(AdsNetwork network);
    void RestoreGame();
    void EndShow(AdsNetwork network);
    void AnswerReward(bool success, AdError error, std::string_view log = {});
    void AnswerInterstitial(std::string_view log = {});
    void Complete(AdsNetwork network, const Outcome& outcome);

    // applovin_adapter.cpp
    void Applovin_Init();
    void Applovin_StartListening();
    bool Applovin_IsReadyInter() const;
    bool Applovin_IsReadyReward() const;
    bool Applovin_IsReadyBanner() const;
    void Applovin_ShowInter();
    void Applovin_ShowReward();
    void Applovin_ShowBanner();
    void Applovin_HideBanner();
    void Applovin_OnRewardEvent(std::string_view ev);
    void Applovin_OnInterEvent(std::string_view ev);

    // vantrel_adapter.cpp
    void Vantrel_Init();
    bool Vantrel_IsReadyInter() const;
    bool Vantrel_IsReadyReward() const;
    void Vantrel_ShowInter();
    void Vantrel_ShowReward();
    void Vantrel_ShowVantrelAd(const std::string& zone);
    void Vantrel_AdCallbackhandler(VantrelClient::ShowResult result);

    // ironsource_adapter.cpp
    void Ironsrc_Init();
    bool Ironsrc_IsReadyInter() const;
    bool Ironsrc_IsReadyReward() const;
    static bool Ironsrc_IsReadyBanner() { return true; }
    void Ironsrc_ShowInter();
    void Ironsrc_ShowReward();
    void Ironsrc_ShowBanner();
    void Ironsrc_HideBanner();
    void IronSrc_onRewardAds();
    void IronSrc_onAdsSkipped();
    void IronSrc_onIntersialAdClose();
    void IronSrc_onIntersialAdFailed();

    // admob_adapter.cpp
    using AdMobHandler = void (AdsManager::*)(AdMobClient::AdEvent, const std::string&);
    void Admob_Init();
    bool Admob_IsReadyInter() const { return Admob_interAds.ad->IsLoaded(); }
    bool Admob_IsReadyReward() const { return Admob_rewardAds.ad->IsLoaded(); }
    static bool Admob_IsReadyBanner() { return true; }
    void Admob_Load(AdMobSlot& slot, AdMobClient::Format format, const AdsDisplayObj& entry,
                    AdMobHandler handler);
    void Admob_LoadInter();
    void Admob_LoadReward();
    void Admob_LoadBanner();
    void Admob_ShowInter();
    void Admob_ShowReward();
    void Admob_ShowBanner();
    void Admob_HideBanner();
    void Admob_OnInterEvent(AdMobClient::AdEvent event, const std::string& message);
    void Admob_OnRewardEvent(AdMobClient::AdEvent event, const std::string& message);
    void Admob_OnBannerEvent(AdMobClient::AdEvent event, const std::string& message);
    Routine Admob_RetryLoadIntersial(float waitTime);
    Routine Admob_RetryLoadRewardVideos(float waitTime);
    Routine Admob_RetryLoadBanner(float waitTime);
    Routine Admob_GiveReward(bool isSuccess, AdError error);

    MainThreadQueue ExecuteOnMainThread;
    std::array<RankedList, 3> m_ranked;  // by AdsType

    AdsDisplayObj APPLOVIN_INTER_OBJ, APPLOVIN_REWARD_OBJ, APPLOVIN_BANNER_OBJ;
    AdsDisplayObj VANTREL_INTER_OBJ, VANTREL_REWARD_OBJ;
    AdsDisplayObj IRONSRC_INTER_OBJ, IRONSRC_REWARD_OBJ, IRONSRC_BANNER_OBJ;
    AdsDisplayObj ADMOB_INTER_OBJ, ADMOB_REWARD_OBJ, ADMOB_BANNER_OBJ;
    std::string VANTREL_CURRENT_ZONE;
    AdMobSlot Admob_interAds, Admob_rewardAds, Admob_bannerAds;

    RewardCallback rewardAdsCallback;
    Action intersialCallback;
    float currentTimeScale = 1;
    // The networks whose ad has been asked for and has not ended. A report from any other is
    // late or repeated, and must neither answer a request nor touch the time scale.
    std::vector<AdsNetwork> m_awaited;
    bool m_bIsShowingRewardAds = false;
    bool m_bIsShowingBannerAds = false;
    AdsDisplayObj* m_currentBannerAds = nullptr;
    DateTime m_lastShowInter;
    bool m_showedAdsAtLeastOnce = false;
    int m_freePassInter = 0;
};

}  // namespace gravelark
