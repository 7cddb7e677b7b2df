// Pictures of a run: the road, the display, the tunnel, the change of form and the tutorial.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "run/core/run.h"
#include "run/scenery/ground_object.h"
#include "support/game/bot.h"
#include "support/game/run_player.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

void EquipTwoBirds(UserData& profile) {
    // The eggs owned here have to match the birds equipped below, 0 and 6.
    profile.ownedEggs()[0] = profile.ownedEggs()[6] = 1;
    profile.SetEquipedBird0(0);
    profile.SetEquipedBird1(6);
}

TEST(RunShots, Road) {
    RunPlayer player(
        {.units = 9,
         .levels = {road::Level("00000000..1111111111" + road::Flat(60),
                                {road::Coins(3), road::Humans(6, 2), road::Vehicle(12, road::kCar, 1),
                                 road::Bombs(17, 2, 1), road::OncomingCar(24)})},
         .profile = EquipTwoBirds});
    player.Play();
    // One bot serves the whole run, so what it remembers carries over from one picture to the
    // next.
    Bot bot(player);
    // The distances must rise, since the run is never restarted and each stop goes on from the one
    // before.
    for (const auto& [name, distance] :
         {std::pair{"start", 15.f}, {"gap", 21.f}, {"flip", 26.f}, {"warning", 38.5f}}) {
        // Frame by frame, so that the bot keeps its finger down across a picture.
        for (int frame = 0; frame < 600 && player.Distance() < distance; ++frame) bot.Frame();
        ShootEveryShape(player, fmt::format("run-{}", name));
    }
}

TEST(RunShots, Tunnel) {
    // The first level is kept short so that the tunnel to the second one comes soon.
    RunPlayer player({.units = 12, .levels = {road::Level(road::Flat(4)), road::Level(road::Flat(60))}});
    player.Play();
    const GroundTransition& ground = *player.Game().scene().groundTransition;
    // The ground moves left, so the limits fall: 2.5, then -7.2, then -14. In another order a
    // later wait would be over at once and show the wrong part.
    for (const auto& [name, x] : {std::pair{"entrance", 2.5f}, {"inside", -7.2f}, {"exit", -14.f}}) {
        ASSERT_TRUE(player.Until([&] { return ground.mapSize().x > 1 && ground.mapPos().x < x; }));
        ShootEveryShape(player, fmt::format("run-tunnel-{}", name));
    }
}

TEST(RunShots, Transform) {
    for (const BonusType form : {BonusType::GiantZ, BonusType::Quarterback}) {
        RunPlayer player({.units = 6});
        player.PlayAndSettle();
        player.Game().OnGainBonus(form);
        // Half a second after the bonus is gained, to catch the change while it is going on
        // instead of its result.
        player.Seconds(0.5f);
        ShootEveryShape(player, fmt::format("run-transform-{}", DisplayName(form)));
    }
}

TEST(RunShots, Tutorial) {
    RunPlayer player({.tutorial = true});
    player.Play();
    Bot bot(player);
    // Hints are awaited by number within one run, so they have to come up in rising order. The
    // number is added to the message when one does not appear.
    for (int hint = 0; hint < kTutorialHintCount; ++hint) {
        ASSERT_TRUE(bot.PlayUntil([&] { return player.IsVisible(fmt::format("tut_{}", hint)); })) << hint;
        // The bot keeps playing while the hint is up, so the picture shows it over live play. The
        // rampage step gets 3 seconds where the others get 2.2.
        bot.PlayFor(hint == ToInt(TutorialStep::Rampage) ? 3 : 2.2f);
        ShootEveryShape(player, fmt::format("tutorial-{}", hint));
    }
}

}  // namespace
}  // namespace gravelark
