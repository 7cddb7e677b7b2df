/*
 * Feeds made-up times to the pacer: 599 frames, each 0.4 ms late, must still leave the next due at
 * 600/60 = 10 seconds, not 0.24 later.
 */
#include "platform/device/frame_pacer.h"

#include <gtest/gtest.h>

namespace gravelark {
namespace {

TEST(FramePacer, HoldsTheRateThroughLateWakingAndDoesNotCatchUpAfterALongFrame) {
    FramePacer pacer(0);
    for (int frame = 0; frame < 599; ++frame) pacer.StartFrame(pacer.NextFrameDue() + 0.0004);
    EXPECT_NEAR(pacer.NextFrameDue(), 10, 0.001);

    EXPECT_GT(pacer.StartFrame(10.2), 0.2);
    // After the long frame the next is due a full interval later, not at once.
    EXPECT_GT(pacer.StartFrame(pacer.NextFrameDue()), 0.015);

    pacer.Restart(500);
    EXPECT_NEAR(pacer.StartFrame(pacer.NextFrameDue()), 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace gravelark
