// What the screens do with a rewarded video.
#pragma once

#include "platform/scene/event.h"

namespace gravelark {

// Asks for a video, and runs `onEarned` if it is watched to its end and `owner` still exists.
void WatchVideo(Object& owner, Action onEarned);

// Asks for a video and, when it is earned, opens the reward popup with that much gold and runs `onOpened`.
void OfferGoldForVideo(int gold, Action onOpened = {});

}  // namespace gravelark
