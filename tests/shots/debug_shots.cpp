// The debug layer and the test benches.
#include <gtest/gtest.h>

#include "support/game/debug_player.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

// One long session in which each step needs the one before: the panel is opened in the menu, the
// run starts with the object count chosen there, and the benches are opened from the run.
TEST(DebugShots, PanelAndBenches) {
    DebugPlayer player;
    player.Tap("btn_debug");
    player.Tap("btn_single_object");
    player.Choose("ObjectCount", 1);
    ShootEveryShape(player, "debug-menu");
    player.StartRun();
    player.Seconds(3);
    ShootEveryShape(player, "debug-run");

    player.Tap("btn_benches");
    player.Seconds(3);
    player.Tap("btn_zone");
    player.Tap("btn_effect");
    player.Frames(6);
    ShootEveryShape(player, "debug-benches");
    player.Tap("btn_market");
    player.Seconds(0.5f);
    player.Shoot("debug-market");
    player.Tap("btn_back");
    // Waits for the button first, as going back from the market takes a while.
    player.WaitAndTap("btn_map");
    player.Seconds(0.5f);
    player.Shoot("debug-map");
}

}  // namespace
}  // namespace gravelark
