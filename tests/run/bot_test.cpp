// Whole runs, played by touch alone.
#include "support/game/bot.h"

#include <gtest/gtest.h>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "level/level_loader.h"
#include "level/zone_spawn_helper.h"
#include "run/core/run.h"
#include "run/world/base_player_object.h"
#include "support/game/app_player.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

TutorialStep Lesson() {
    return Gameplay::Instance()->run().tutorial.step();
}

// The levels that a run without level files would make. They are drawn before the run, so that they stay the
// same when a sound or an animation comes to take a random number more.
std::vector<LevelConfig> GenerateRoad(std::uint64_t seed, int tunnels) {
    // Nothing below names this object, but it must outlive the calls that follow, since they draw
    // from the generator it seeds.
    const HeadlessPlayer engine({}, {.seed = seed});
    const Itinerary itinerary{.activeMaps = {0, 1, 2}};
    // Five tunnels separate six levels, so one more level is needed than there are tunnels.
    std::vector<LevelConfig> levels(tunnels + 1);
    for (int tunnel = 0; LevelConfig & level : levels) {
        const ZoneParam& zone = DataConfigMrg::Instance()->zoneParams().at(itinerary.ZonePosition(tunnel));
        // The order of these three draws is part of the result: the heights come first because the
        // objects are laid out on them, and swapping or adding a draw changes the road that a seed
        // gives.
        level.SetHeightMap(
            ZoneSpawnHelper::RandomZoneMap(zone, 0, static_cast<int>(itinerary.Speed(tunnel))));
        level.PlacementObjects =
            ZoneSpawnHelper::RandomObjects(level.GetHeightMap(), itinerary.TunnelKey(tunnel));
        DrawBonusesAndVehicles(level.PlacementObjects, {});
        ++tunnel;
    }
    return levels;
}

TEST(BotRun, GetsThroughFiveTunnelsOfGeneratedRoad) {
    // The generator is not always fair: the bot passes about five roads in six, these among them.
    for (const std::uint64_t seed : {1, 4, 5}) {
        // The seed is used twice, once for drawing the road and once for the run's own random
        // numbers.
        RunPlayer player({.levels = GenerateRoad(seed, 5), .seed = seed});
        player.Play();
        EXPECT_TRUE(Bot(player).PlayUntil([&] { return player.Game().realTunnelIdx() == 5; }, 200))
            << "seed " << seed << " ends at " << player.Distance();
        // Surviving is not enough. The bot must also have picked things up along the way.
        EXPECT_GT(player.Game().brainCollected(), 20) << "seed " << seed;
        EXPECT_GT(player.Game().goldCollected(), 20) << "seed " << seed;
    }
}

TEST(BotRun, TheSameSeedAndTouchesGiveTheSameRunInEitherOrientation) {
    struct Moment {
        float distance;
        float headY;
        int units;
        int gold;
        // The floats are compared exactly, with no tolerance, because a replay has to match to the
        // last bit.
        bool operator==(const Moment&) const = default;
    };
    constexpr int kFrames = 45 * 60;
    const auto look = [](const RunPlayer& player) {
        return Moment{player.Distance(), player.Head().mapPos().y, player.Units(),
                      player.Game().goldCollected()};
    };

    std::vector<bool> finger;
    std::vector<Moment> original;
    {
        RunPlayer player({.units = 5, .randomRoad = true, .seed = 3});
        player.Play();
        Bot bot(player);
        for (int frame = 0; frame < kFrames; ++frame) {
            bot.Frame();
            // The state of the finger and the picture after the frame are stored under the same
            // index, which the replay relies on.
            finger.push_back(bot.Pressing());
            original.push_back(look(player));
        }
        // The recording has to pass a tunnel, or the comparison would leave that part of the run
        // out.
        ASSERT_GE(player.Game().realTunnelIdx(), 1);
    }
    for (const Vector2 screen : {kLandscapeScreen, kPortraitScreen}) {
        RunPlayer player({.units = 5, .randomRoad = true, .seed = 3, .screen = screen});
        player.Play();
        for (int frame = 0; frame < kFrames; ++frame) {
            // Only changes are sent as touches, and the finger counts as up before frame 0. A
            // record of up, down, down, up replays as Frames, Press, Frames, Release. Each branch
            // has to advance the run by one frame, or the indexes would drift apart.
            if (finger[frame] == (frame > 0 && finger[frame - 1])) {
                player.Frames();
            } else {
                finger[frame] ? player.Press(screen * 0.5f) : player.Release();
            }
            // The assertion stops at the first difference, since the frames after it would mostly
            // repeat it.
            ASSERT_TRUE(look(player) == original[frame]) << "frame " << frame << " at width " << screen.x;
        }
    }
}

TEST(BotRun, CrossesGapsAndStepsInEveryFormAtTheLowestAndTheHighestSpeed) {
    using enum BonusType;
    // Digits are heights and dots are gaps. The slow road has gaps of 2, the second with a step
    // down behind it. The fast one has gaps of 5, 3 and 6, with a step up across the second and
    // down across the third. The patterns span 33 and 48 columns, so the goals of 43 and 90 lie on
    // the flat road after them.
    const std::string slow = "000000..000000001111111..00000000" + road::Flat(60);
    const std::string fast = "000000.....000000000000...111111111111......0000" + road::Flat(200);
    for (const BonusType form :
         {None, Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ}) {
        for (const auto& [heights, tunnels, goal] : {std::tuple{slow, 0, 43.f}, {fast, 20, 90.f}}) {
            RunPlayer player({.units = 4, .levels = {road::Level(heights)}, .tunnelsPassed = tunnels});
            player.PlayAndSettle();
            player.Become(form);
            EXPECT_TRUE(Bot(player).PlayUntil([&] { return player.Distance() > goal; }, 30))
                << ToString(form) << " after " << tunnels << " tunnels, at " << player.Distance();
            // Getting across with losses would still reach the goal, so the count is checked
            // separately.
            EXPECT_EQ(player.Units(), 4) << ToString(form) << " after " << tunnels << " tunnels";
        }
    }
}

TEST(Tutorial, ANewPlayerIsTakenThroughEveryLessonOnce) {
    AppPlayer player;
    player.Launch();
    ASSERT_TRUE(player.Game().IsPlaying());
    Bot bot(player, Bot::Skill::Human());
    for (int hint = 0; hint < kTutorialHintCount; ++hint) {
        EXPECT_FALSE(GameData().HasDoneTutorial());
        const std::string name = "tut_" + std::to_string(hint);
        ASSERT_TRUE(bot.PlayUntil([&] { return player.IsVisible(name); }, 60)) << name;
        // The hints replace one another and do not pile up.
        EXPECT_FALSE(player.IsVisible("tut_" + std::to_string(hint - 1)));
        EXPECT_EQ(player.Game().GetCurrenMoveXSpeed(), BASE_SPEED);
    }
    EXPECT_EQ(player.Game().currentBonusType(), BonusType::None);
    EXPECT_TRUE(bot.PlayUntil([&] { return !player.IsVisible("tut_7"); }, 6));
    EXPECT_TRUE(bot.PlayUntil([&] { return player.Game().run().road.tunnelIdx() == 0; }, 10));

    // The finished tutorial must be remembered on disk: after a relaunch the game neither starts a
    // run by itself nor teaches again.
    player.Relaunch();
    player.Launch();
    EXPECT_FALSE(player.Game().IsPlaying());
    EXPECT_FALSE(player.Game().run().tutorial.active());
}

TEST(Tutorial, AWipedOutHordeIsRevivedAndCanStillFinish) {
    RunPlayer player({.tutorial = true});
    player.Play();
    Bot bot(player);
    ASSERT_TRUE(bot.PlayUntil([] { return Lesson() == TutorialStep::JumpHole; }));
    // The bot is idle here, so nobody jumps and the whole horde is lost at the hole.
    ASSERT_TRUE(player.Until([&] { return player.Units() == 0; }));
    player.Frames(2);
    EXPECT_TRUE(player.Game().IsPlaying());
    // The saucer brings the revival while the run goes on, so no end of run is seen.
    EXPECT_TRUE(player.Game().run().SaucerFlies());
    EXPECT_TRUE(bot.PlayUntil([] { return GameData().HasDoneTutorial(); }));
}

TEST(Tutorial, AMissedLessonComesAgainAndALeftTutorialStartsOver) {
    RunPlayer player({.tutorial = true});
    player.Play();
    // This bot leaves pickups alone, so the lesson is reached with its bonus still to be taken.
    ASSERT_TRUE(
        Bot(player, {.wantsPickups = false}).PlayUntil([] { return Lesson() == TutorialStep::TakeBonus; }));
    // Another 50 of road passes without the bonus, yet the hint must still be showing and a new
    // bonus must come for the second bot.
    ASSERT_TRUE(player.RunTo(player.Distance() + 50));
    EXPECT_TRUE(player.IsVisible("tut_5"));
    ASSERT_TRUE(
        Bot(player).PlayUntil([&] { return player.Game().currentBonusType() == BonusType::GiantZ; }, 10));
    // The time left is rounded because a few frames may have run since the form began.
    EXPECT_FLOAT_EQ(std::round(player.Game().run().forms.secondsLeft()), 20);

    // Leaving halfway does not count as done: the lessons return to Start and the horde to one
    // unit.
    player.Game().BackFromIGM();
    EXPECT_FALSE(GameData().HasDoneTutorial());
    EXPECT_EQ(Lesson(), TutorialStep::Start);
    EXPECT_EQ(player.Units(), 1);
}

}  // namespace
}  // namespace gravelark
