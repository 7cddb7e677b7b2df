// The main road, from the boot scene to the result.
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "support/game/app_player.h"
#include "support/videos.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

void ShootSettled(AppPlayer& player, const std::string& name) {
    player.Settle();
    ShootEveryShape(player, "front-" + name);
}

// One session runs through the whole test, so a step depends on the view that the one before it
// left open.
TEST(FrontShots, MainRoad) {
    AppPlayer player;
    player.Frames(10);
    // The boot and loading pictures are taken without Settle, since those scenes pass by
    // themselves.
    ShootEveryShape(player, "front-boot");
    player.Seconds(1.2f);
    ShootEveryShape(player, "front-loading");
    player.ReachMenu([](UserData& profile) {
        profile.SetLastHighestBrain(0);
        profile.SetGold(12'480);
    });
    player.Seconds(1.5f);
    ShootSettled(player, "menu");
    player.Tap("btnSettings");
    player.WaitAndTap("btnSound");
    player.Seconds(0.5f);
    ShootSettled(player, "settings");
    player.Back();

    player.StartRun();
    player.Seconds(1);
    player.Back();
    ShootSettled(player, "pause");
    // The first Back opened the pause and this one leaves it, so that the run is going again when
    // WipeOut ends it.
    player.Back();
    player.WipeOut(128, 1240);
    player.Seconds(1.5f);
    ShootSettled(player, "second-chance");
    player.Tap("btnSkip");
    ShootSettled(player, "result");
    player.Tap("btnAds");
    WatchVideo(player);
    ShootSettled(player, "reward");
    player.Tap("btnDouble");
    // Doubling the reward takes a second video, apart from the one that earned it.
    WatchVideo(player);
    ShootSettled(player, "reward-doubled");
}

}  // namespace
}  // namespace gravelark
