/*
 * Shows a rewarded video and passes its outcome to one of two actions, and builds on that an offer
 * of gold that opens the reward popup.
 */
#include "frontend/widgets/video_offers.h"

#include "frontend/widgets/ui_token_reward.h"
#include "services/ads/ads_manager.h"

namespace gravelark {

void WatchVideo(Object& owner, Action onEarned, Action onMissed) {
    AdsManager::Instance()->ShowRewardedAds(
        [owner = Handle(owner), onEarned = std::move(onEarned), onMissed = std::move(onMissed)](
            bool earned, AdsManager::AdError) {
            const Action& answer = earned ? onEarned : onMissed;
            // Tested when the video ends, as the owner may be gone by then; either action may be
            // empty.
            if (owner && answer) answer();
        });
}

void OfferGoldForVideo(int gold, Action onOpened) {
    UITokenReward& popup = *UITokenReward::Instance();
    WatchVideo(popup, [&popup, gold, onOpened = std::move(onOpened)] {
        // Loaded before the view is shown, and onOpened comes last, so it finds the reward in
        // place.
        popup.InitReward(FortuneReward{.reward = gold, .typeFortune = TypeFortuneReward::Gold});
        ShowView(UITokenReward::kView);
        if (onOpened) onOpened();
    });
}

}  // namespace gravelark
