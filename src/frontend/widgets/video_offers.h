// What the screens do with a rewarded video.
#pragma once

#include "platform/scene/event.h"

namespace gravelark {

// What the plain offers of the result and the shop pay.
inline constexpr int kVideoGold = 50;

// Asks for a video. If `owner` still exists when it is over, runs `onEarned` when it was watched to its end,
// and otherwise `onMissed`, which comes at once when there is no connection.
void WatchVideo(Object& owner, Action onEarned, Action onMissed = {});

// Asks for a video and, when it is earned, opens the reward popup with that much gold and runs `onOpened`.
void OfferGoldForVideo(int gold, Action onOpened = {});

}  // namespace gravelark
