// What each bird and each consumable does to a real run.
#include <gtest/gtest.h>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "run/core/run.h"
#include "run/objects/diamond_object.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

// Ids run from 0 to 21. A bird that is left out of the perks table is still played, and is
// expected to change nothing that is measured here.
constexpr int kBirdCount = 22;

// All of it counts from a run without birds and consumables.
struct Perks {
    // Units on top of the single one that a plain run starts with.
    int startingUnits = 0;
    // Gold on top of one per coin, paid when the horde picks up every coin of a group.
    int groupGold = 0;
    // Seconds on top of the 15 that a ninja form lasts without perks.
    int formSeconds = 0;
    int bombPercent = 0;
    int carPercent = 0;
    // Brains in the result on top of one for each unit of the horde.
    int brains = 0;
};

// Owns the bird at the given level and puts it in the second slot, on a plain flat road. The
// lambda captures by value because it runs after this function has returned, when references to
// bird and level would dangle.
RunOptions WithBird(int bird, int level) {
    return {.levels = {road::Level(road::Flat(20))}, .profile = [=](UserData& profile) {
                profile.ownedEggs()[bird] = level;
                profile.SetEquipedBird1(bird);
            }};
}

// Sets the stock to exactly one, replacing what was there, and uses it up. Call it before
// ExpectPerks, which starts the run that the item is meant for.
void Spend(RunPlayer& player, ConsumeType item) {
    GameData().consumeObjects()[ToInt(item)] = 1;
    player.Game().OnUseComsumeObject(ToInt(item));
}

// Moves all active coins to one spot just ahead of the horde, so that none is missed and the group
// counts as whole. The gold total must still be zero on entry: with 5 coins and 8 gold at the end,
// the extra is 3.
int ExtraGoldForAWholeGroup(RunPlayer& player) {
    constexpr int kArch = 1;
    player.Game().CreateGoldGroup(kArch, 0.5f, 0, -1);
    const std::vector<DiamondObject*> coins = player.Active<DiamondObject>();
    for (DiamondObject* coin : coins) coin->SetMapPos({1, 0.3f});
    player.Seconds(1.5f);
    return player.Game().goldCollected() - static_cast<int>(coins.size());
}

double PercentWon(bool (Gameplay::*roll)()) {
    // At a win rate of about 21 percent, this many rolls have a standard deviation of about 0.3
    // points, which keeps chance well inside the margin that ExpectPerks allows.
    constexpr int kRolls = 20000;
    int won = 0;
    for (int i = 0; i < kRolls; ++i) won += (Gameplay::Instance()->*roll)();
    return 100.0 * won / kRolls;
}

// Plays one run and measures all six perks in it. The order matters: the horde is counted as play
// begins, the coins are collected while the gold total is still zero, and Exit comes last because
// it ends the run and yields the result. The horde must keep its size in between, as the brains
// are compared with the first count.
void ExpectPerks(RunPlayer& player, const Perks& perks) {
    Gameplay& game = player.Game();
    player.Play();
    const int units = player.Units();
    EXPECT_EQ(units - 1, perks.startingUnits);
    EXPECT_EQ(ExtraGoldForAWholeGroup(player), perks.groupGold);
    // A roll has 101 outcomes, and wins with one more than its chance.
    EXPECT_NEAR(PercentWon(&Gameplay::RandomCoinBomb), perks.bombPercent, 1.9);
    // A chance of 0 still wins 1 roll in 101, about 0.99 percent, and a chance of 20 wins 21 in
    // 101, about 20.8. The margin of 1.9 covers that offset and leaves at least 0.9 for noise.
    EXPECT_NEAR(PercentWon(&Gameplay::RandomCoinCar), perks.carPercent, 1.9);
    game.OnGainBonus(BonusType::Ninja);
    // Read in the same frame as the gain, before the timer has lost any time.
    EXPECT_EQ(game.run().forms.secondsLeft() - 15, perks.formSeconds);
    game.Exit();
    // For bird 20 the horde is 1 + 5 = 6 units, so 12 brains are needed to leave its 6 extra ones.
    EXPECT_EQ(LocalPlayerProfile::Instance()->gameResultData().BrainCollected - units, perks.brains);
}

TEST(RunBirds, EachOfLevelTwoHasItsOwnPerksAndNoOther) {
    std::map<int, Perks> perks{{1, {.brains = 2}},
                               {2, {.bombPercent = 8}},
                               {3, {.carPercent = 8}},
                               {4, {.startingUnits = 1}},
                               {6, {.groupGold = 3}},
                               {7, {.formSeconds = 5}},
                               {11, {.brains = 5}},
                               {13, {.formSeconds = 9}},
                               {14, {.startingUnits = 4}},
                               {15, {.groupGold = 8}},
                               {16, {.bombPercent = 16}},
                               {17, {.carPercent = 16}},
                               {20, {.startingUnits = 5, .brains = 6}},
                               {21, {.groupGold = 10, .bombPercent = 20, .carPercent = 20}}};
    for (int bird = 0; bird < kBirdCount; ++bird) {
        SCOPED_TRACE(testing::Message() << "bird " << bird);
        RunPlayer player(WithBird(bird, 2));
        // The name has to be on screen before play starts.
        EXPECT_TRUE(player.SeesText(DataConfigMrg::Instance()->birdInfos().at(bird).Name));
        // Indexing the map adds an all-zero entry for an absent bird, so 0, 5, 8, 9, 10, 12, 18
        // and 19 are checked to have none of these perks.
        ExpectPerks(player, perks[bird]);
    }
}

TEST(RunBirds, TheFirstBirdPaysOnItsPeriodOfRunningTime) {
    RunPlayer player(WithBird(0, 3));
    // This time passes before play and must not count. If it did, 20.9 seconds would have gone by
    // at the first check and the gold would already be there.
    player.Seconds(5);
    player.Play();
    player.Seconds(15.9f);
    EXPECT_EQ(player.Game().goldCollected(), 0);
    // Brings the running time to 16.1 seconds, just past the period of 16.
    player.Seconds(0.2f);
    EXPECT_EQ(player.Game().goldCollected(), 2);
}

TEST(RunBirds, TheRecruiterBringsAUnitAfterTheZoneOfItsLevel) {
    // Each row gives the horde after the first, second and third tunnel, starting from one unit.
    // At level 1 the recruit comes with the third tunnel; at level 2 one comes with each of the
    // first two and none with the third.
    for (const auto& [level, hordeAfterEachTunnel] : {std::pair{1, std::array{1, 1, 2}}, {2, {2, 3, 3}}}) {
        RunPlayer player(WithBird(kRecruiterBird, level));
        player.Play();
        for (int tunnels = 0; const int units : hordeAfterEachTunnel) {
            ++tunnels;
            ASSERT_TRUE(player.Until([&] { return player.Game().realTunnelIdx() == tunnels; }));
            // The wait above ends as soon as the tunnel index changes, so the recruit gets two
            // seconds to join before the count.
            player.Seconds(2);
            EXPECT_EQ(player.Units(), units) << "level " << level << ", tunnel " << tunnels;
        }
    }
}

TEST(RunConsumables, EachHasItsOwnPerkForOneRun) {
    using enum ConsumeType;
    for (const auto& [item, perks] : {std::pair{PackOfCivilians, Perks{}},
                                      {DoubleZombies, {.startingUnits = 1}},
                                      {Bonus10Seconds, {.formSeconds = 10}},
                                      {CoinsBomb, {.bombPercent = 20}},
                                      {CoinCar, {.carPercent = 100}}}) {
        SCOPED_TRACE(testing::Message() << "consumable " << ToInt(item));
        RunPlayer player;
        Spend(player, item);
        ExpectPerks(player, perks);
        // The same player runs again without spending anything, so a perk that outlived its run
        // would show up here.
        player.Game().ResetGame();
        ExpectPerks(player, {});
    }
}

TEST(RunConsumables, AnOncomingCarThatIsACoinPaysAndDoesNoHarm) {
    RunPlayer player;
    // A chance of 100 wins on all 101 outcomes, so the car below is sure to be a coin and the
    // result does not hang on luck.
    Spend(player, ConsumeType::CoinCar);
    player.PlayAndSettle();
    player.Place(road::OncomingCar(1));
    player.Seconds(4);
    EXPECT_EQ(player.Units(), 1);
    EXPECT_EQ(player.Game().goldCollected(), 1);
}

}  // namespace
}  // namespace gravelark
