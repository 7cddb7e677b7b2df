// What a player can do with the stand-in video. Each call returns once the game has had its answer. Being
// offline is `player.GetDevice().reachability = Reachability::NotReachable`.
#pragma once

#include <gtest/gtest.h>

#include "platform/clients/stand_in_video.h"
#include "support/headless_player.h"

namespace gravelark {

inline constexpr int kFramesToAnswerAVideo = 4;

inline bool IsVideoPlaying() {
    return StandInVideo::Get().IsPlaying();
}

inline void WatchVideo(HeadlessPlayer& player) {
    ASSERT_TRUE(player.Until(IsVideoPlaying, 1)) << "No video is playing";
    player.Frames(static_cast<int>(StandInVideo::kSeconds), 1.f);
    player.Frames(kFramesToAnswerAVideo);
}

// One network, whose turn first comes with the fourth video in a quarter of an hour, pays for a skipped
// video.
inline void SkipVideo(HeadlessPlayer& player) {
    ASSERT_TRUE(player.Until(IsVideoPlaying, 1)) << "No video is playing";
    player.Frames();
    player.Tap("StandInVideo/btn_skip");
    player.Frames(kFramesToAnswerAVideo);
}

// Call it before the request, and run `kFramesToAnswerAVideo` frames after it.
inline void FailNextVideo() {
    StandInVideo::Get().FailNext();
}

}  // namespace gravelark
