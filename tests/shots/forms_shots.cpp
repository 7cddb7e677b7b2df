/*
 * Takes pictures of the horde in nine forms, None among them, as it meets pedestrians, a car and a
 * bomb and then jumps. Each form gets its own run: the profile is prepared first, the form is
 * taken on, and the road is laid out before the stops are reached in order of distance.
 */
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "run/objects/bomb_object.h"
#include "run/world/base_player_object.h"
#include "support/game/run_player.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

// The form, fully upgraded, runs into a row of things: one picture before, and one at each of them.
void ShootInAction(BonusType form) {
    RunPlayer player({.units = 12, .profile = [form](UserData& profile) {
                          BuyBonusLevel(profile, form, 3);
                          std::fill_n(profile.equippedHats().begin(), 3, true);
                      }});
    const std::string name = "form-" + std::string(DisplayName(form));
    player.PlayAndSettle();
    player.Become(form);
    player.Seconds(3);
    // Read after the form has had three seconds, because the stops below count from here. The car
    // is shot at start + 8.9.
    const float start = player.Distance();
    for (const auto& placement :
         {road::Humans(5, 2), road::Vehicle(9, road::kCar), road::Bombs(15), road::Coins(4, 1)}) {
        player.Place(placement);
    }
    for (BombObject* bomb : player.Active<BombObject>()) bomb->SetMapPos({bomb->mapPos().x, 0});
    player.Frames(10);
    ShootEveryShape(player, name);

    const std::pair<const char*, float> stops[] = {{"pedestrians", 5.6f}, {"car", 8.9f}, {"bomb", 13.6f}};
    for (const auto& [thing, distance] : stops) {
        // A stop that is not reached ends this function only, so the loop in the test still goes
        // on to the next form.
        ASSERT_TRUE(player.RunTo(start + distance));
        player.Shoot(name + "-" + thing);
    }
    player.Jump(0.4f);
    player.Shoot(name + "-jump");
}

TEST(FormShots, EachInAction) {
    using enum BonusType;
    for (const BonusType form :
         {None, Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ}) {
        ShootInAction(form);
    }
}

}  // namespace
}  // namespace gravelark
