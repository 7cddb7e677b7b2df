// The debug layer and the test benches.
#include <gtest/gtest.h>

#include "support/game/debug_player.h"

namespace gravelark {
namespace {

TEST(DebugShots, PanelAndBenches) {
    DebugPlayer player;
    player.Tap("btn_debug");
    player.Tap("btn_single_object");
    player.Choose("ObjectCount", 1);
    player.ShootBothWays("debug-menu");
    player.StartRun();
    player.Seconds(3);
    player.ShootBothWays("debug-run");

    player.Tap("btn_benches");
    player.Seconds(3);
    player.Tap("btn_zone");
    player.Tap("btn_effect");
    player.Frames(6);
    player.ShootBothWays("debug-benches");
    player.Tap("btn_market");
    player.Seconds(0.5f);
    player.Shoot("debug-market");
    player.Tap("btn_back");
    player.WaitAndTap("btn_map");
    player.Seconds(0.5f);
    player.Shoot("debug-map");
}

}  // namespace
}  // namespace gravelark
