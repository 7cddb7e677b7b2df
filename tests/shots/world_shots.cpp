// The six themes in every window shape, their tunnel gates, and the things on the road.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "run/objects/ufo_object.h"
#include "run/run_scene.h"
#include "run/scenery/bird_object.h"
#include "support/game/run_player.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

// Has to match the themes the game has: it sets how many are marked as owned and how many are
// pictured.
constexpr int kThemeCount = 6;

RunOptions InTheme(int theme) {
    return {.units = 7, .godMode = true, .profile = [theme](UserData& profile) {
                // Marks the themes as owned before one is selected, so that the choice never falls
                // on a locked one.
                std::fill_n(profile.ownThemes().begin(), kThemeCount, true);
                profile.SetIndexCurrentThemeSelect(theme);
            }};
}

TEST(WorldShots, Themes) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        RunOptions options = InTheme(theme);
        // Puts two kinds of ground with a gap between them into one level, along with pedestrians
        // and a car, so that a single stop can show several things.
        options.levels = {road::Level(road::Flat(9) + ".." + std::string(40, '1'),
                                      {road::Humans(7, 2), road::Vehicle(12, road::kCar, 1)})};
        RunPlayer player(options);
        player.Play();
        ASSERT_TRUE(player.RunTo(17));
        ShootEveryShape(player, fmt::format("theme{}", theme));
    }
}

TEST(WorldShots, Gates) {
    RunOptions options = InTheme(0);
    options.levels = {road::Level(road::Flat(30))};
    RunPlayer player(options);
    player.Play();
    // The number is used only in the picture names. The run is not told a theme here; it goes on
    // from tunnel to tunnel by itself.
    for (int theme = 0; theme < kThemeCount; ++theme) {
        GameObject* tunnel = nullptr;
        const auto passed = [&](float pixels) {
            // Looked up again at each poll, since the tunnel may be gone or be another one by
            // then.
            tunnel = GameObject::Find("Tunnel");
            // The position is turned into the object holder's own space, where x falls as the
            // tunnel moves left: passed(130) holds once x is below -130. Without a tunnel it is
            // false.
            return tunnel &&
                   player.Game().objectHolder().InverseTransformPoint(tunnel->GetTransform().Position()).x <
                       -pixels;
        };
        ASSERT_TRUE(player.Until([&] { return passed(130); }));
        ShootEveryShape(player, fmt::format("gate{}-in", theme));
        ASSERT_TRUE(player.Until([&] { return passed(1800); }));
        player.Shoot(fmt::format("gate{}-out", theme));
        // Holds when the old tunnel is gone or a new one stands at zero or beyond. Without this
        // wait passed(130) would be true at once for the old gate, and its picture would be taken
        // twice.
        ASSERT_TRUE(player.Until([&] { return !passed(0); }));
    }
}

TEST(WorldShots, Things) {
    RunPlayer player({.units = 1, .screen = {1280, 720}});
    player.PlayAndSettle();
    player.Seconds(1);
    const auto show = [&](const std::string& name, std::initializer_list<PlacementObjectInfo> placements) {
        for (const PlacementObjectInfo& placement : placements) player.Place(placement);
        player.Frames(8);
        player.Shoot("things-" + name);
        // Clears the road for the next group by switching off what is active, except the player
        // and the ground.
        for (BaseObject* object : RunPlayer::Active<BaseObject>()) {
            if (object->GetObject().Tag() != "Player" && object->GetObject().Tag() != "Ground") {
                object->GetObject().SetActive(false);
            }
        }
    };
    // Vehicles 0 to 4 stand here and 5 to 8 in the next group, so together they show nine.
    show("cars", {road::Vehicle(-6, 0), road::Vehicle(-4, 1), road::Vehicle(-2, 2), road::Vehicle(1, 3),
                  road::Vehicle(3, 4)});
    show("tanks", {road::Vehicle(-6, 5), road::Vehicle(-3, 6), road::Vehicle(1, 7), road::Vehicle(4, 8)});
    show("loose",
         {road::Humans(-6, 6), road::Coins(-1), road::Bombs(3, 2), road::Pickup(5, BonusType::Ninja)});
    show("oncoming", {road::OncomingCar(-12), road::OncomingCar(-7), road::Helicopter(-4)});
    player.Game().CreateGoldGroup(3, 0.5f, 0, 16);
    player.Place(road::Humans(1, 2));
    RunScene& scene = player.Game().scene();
    scene.birds[0]->Setup(0);
    scene.birds[1]->Setup(21);
    scene.ufoObject->Setup(1, 3, true);
    // Comes after Setup so that the saucer ends up at this place whatever Setup chose.
    scene.ufoObject->SetMapPos({2, 2.5f});
    player.Seconds(0.6f);
    // The empty list places nothing more: the call only shoots what was set up by hand above and
    // then clears it.
    show("feast", {});
}

}  // namespace
}  // namespace gravelark
