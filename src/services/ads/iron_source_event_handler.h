// Starts the ironSource client and passes its events on to the mediation, on the main thread.
#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/clients/ad_clients.h"

namespace gravelark::IRONSOURCE_PACKER {

class IronSourceEventHandler : public Singleton_Template<IronSourceEventHandler> {
public:
    void InitAds(const std::string& id);

private:
    void Start() override;

    static void OnEvent(IronSourceClient::AdEvent event);
    static void RewardedVideoAdOpenedEvent();
    static void RewardedVideoAdClosedEvent();
    static void RewardedVideoAdRewardedEvent();
    static void RewardedVideoAdShowFailedEvent();
    static void OnIntersialAdOpen();
    static void OnIntersialAdClose();
    static void OnIntersialAdLoadFailed();
    static void OnIntersialAdShowFailed();
    static void ResumeGame();
};

}  // namespace gravelark::IRONSOURCE_PACKER
