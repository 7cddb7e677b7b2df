// The main road, from the boot scene to the result.
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "support/game/app_player.h"
#include "support/videos.h"

namespace gravelark {
namespace {

void ShootSettled(AppPlayer& player, const std::string& name) {
    player.Settle();
    player.ShootBothWays("front-" + name);
}

TEST(FrontShots, MainRoad) {
    AppPlayer player;
    player.Frames(10);
    player.ShootBothWays("front-boot");
    player.Seconds(1.2f);
    player.ShootBothWays("front-loading");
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
    player.Back();
    player.WipeOut(128, 1240);
    player.Seconds(1.5f);
    ShootSettled(player, "second-chance");
    player.Tap("btnSkip");
    ShootSettled(player, "result");
    player.Tap("btnAds");
    WatchVideo(player);
    ShootSettled(player, "reward");
}

TEST(FrontShots, ExtremeShapes) {
    AppPlayer player;
    player.ReachMenu();
    const auto shoot = [&](const std::string& name) {
        player.Seconds(1);
        for (const Vector2 shape : {Vector2{1260, 540}, Vector2{720, 540}}) {
            player.Resize(shape);
            ShootSettled(player, name + "-" + std::to_string(static_cast<int>(shape.x)));
        }
    };
    shoot("menu");
    player.FinishRun(7, 35);
    shoot("result");
}

}  // namespace
}  // namespace gravelark
