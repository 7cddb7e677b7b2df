// The one gate to analytics: it starts the three services and hands each event to each in the form it takes.
#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "platform/clients/analytics_clients.h"
#include "services/main_thread_queue.h"

namespace gravelark {

class TrackingManager : public Singleton_Template<TrackingManager> {
public:
    void InitTracking();

    // Nothing is queued: an event sent before the third service is ready reaches the first two only.
    void sendTracking(const std::string& name, std::optional<int> value = {});
    void sendTrackingProgression(ProgressionStatus status, const std::string& name,
                                 std::optional<int> score = {});
    void sendTrackingThirdService(const std::string& name, std::optional<int> value = {});
    void sendTrackingAdsInter() { sendTracking("ad_shown_interstitial", 1); }
    void sendTrackingAdsRewarded() { sendTracking("rewarded_shown", 1); }
    void sendTrackingAdsBanner() { sendTracking("banner_shown", 1); }

    void OnApplicationQuit() override;

private:
    void LateUpdate() override;
    void InitCallback();
    void OnDependenciesChecked(int status);
    void initThirdServiceTracking();

    MainThreadQueue m_replies;
    int thirdService_dependencyStatus = ThirdAnalyticsClient::kUnavailableOther;
    bool hasInitThirdService = false;
};

}  // namespace gravelark
