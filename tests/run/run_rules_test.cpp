// The rules of a run that need no scene.
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "run/core/ground_queries.h"
#include "run/core/run_perks.h"
#include "run/core/step_clock.h"

namespace gravelark {
namespace {

// An id of -1 stands for an empty slot.
struct Bird {
    int id = -1;
    int level = 0;
};

// An empty slot leaves ownedEggs alone, but its -1 is still passed on as the equipped bird. A
// level is kept per id, so naming the same bird twice leaves it at the second level.
UserData ProfileWith(Bird first = {}, Bird second = {}) {
    UserData profile;
    profile.Verify();
    for (const Bird& bird : {first, second}) {
        if (bird.id >= 0) profile.ownedEggs()[bird.id] = bird.level;
    }
    profile.SetEquipedBird0(first.id);
    profile.SetEquipedBird1(second.id);
    return profile;
}

StarterItems Spent(ConsumeType item) {
    StarterItems items;
    items.marks[ToInt(item)] = true;
    return items;
}

TEST(StepClock, SpendsWholeTicksCarriesTheRestAndDropsAStall) {
    StepClock clock;
    EXPECT_FALSE(clock.BeginStep(0.004f));
    // Ticks are 0.005 long. The refused 0.004 is kept, so the next frame makes 0.008: one tick,
    // with 0.003 left over. Adding 0.0167 gives 0.0197, three ticks, and then 0.0214, four. The
    // stall is cut to 0.5 and its remainder dropped; had it been carried over, the last step would
    // be 0.205 and not 0.005.
    for (const auto& [frame, step] :
         {std::pair{0.004f, 0.005f}, {0.0167f, 0.015f}, {0.0167f, 0.02f}, {0.7f, 0.5f}, {0.005f, 0.005f}}) {
        ASSERT_TRUE(clock.BeginStep(frame));
        EXPECT_FLOAT_EQ(clock.dt(), step);
    }
}

TEST(GroundQueries, AUnitStandsOnTheUpperHalfOfGroundAndNearItsTopBesideIt) {
    // A corner and a size: the top lies at y 0 and the middle at -500. Above the ground a unit may
    // be less than 12 over the top. Beside it, x may be up to 20 past the edge at 240, so 259
    // counts and 261 does not, and only close to the top.
    const Rect ground{{0, -1000}, {240, 1000}};
    for (const auto& [position, stands] : {std::pair{Vector2{100, 11}, true},
                                           {{100, 12}, false},
                                           {{100, -499}, true},
                                           {{100, -500}, false},
                                           {{259, -83}, true},
                                           {{259, -85}, false},
                                           {{261, 0}, false}}) {
        EXPECT_EQ(IsAboveGround(position, ground, 20, 12), stands) << position.x << ", " << position.y;
    }
    EXPECT_FALSE(IsObjectBelowGround({100, 0}, 20, ground));
    // A car also counts far below its top when the unit is beside it: this point is 19 left of the
    // edge and 1 above the bottom, while ground already refuses a unit beside it at -85.
    EXPECT_TRUE(IsAboveCar({-19, -999}, ground, 20, 12));
}

TEST(RunPerks, BirdsAndConsumablesAddUp) {
    EXPECT_EQ(StartingHordeSize(ProfileWith({14, 2}, {20, 2}), 3, Spent(ConsumeType::DoubleZombies)), 28);
    EXPECT_EQ(StartingHordeSize(ProfileWith({4, 2}), -1, {}), 2);
    // Bird 4 adds a starting unit at level 2 but none at level 3, so a perk need not grow with the
    // level.
    EXPECT_EQ(StartingHordeSize(ProfileWith({4, 3}), -1, {}), 1);

    EXPECT_EQ(CarCoinChance(ProfileWith(), {}), 0);
    EXPECT_EQ(CarCoinChance(ProfileWith(), Spent(ConsumeType::CoinCar)), 100);
    EXPECT_EQ(CarCoinChance(ProfileWith({3, 3}, {21, 1}), {}), 28);
    // The consumable gives 20 and bird 21 at level 1 the other 16.
    EXPECT_EQ(BombCoinChance(ProfileWith({21, 1}), Spent(ConsumeType::CoinsBomb)), 36);
    // Bird 17 raises the chance for cars only, so the 16 come from bird 16 alone.
    EXPECT_EQ(BombCoinChance(ProfileWith({16, 2}, {17, 3}), {}), 16);

    // Bird 15 gives 8 of these at level 2, and bird 6 the other 4 at level 3.
    EXPECT_EQ(ExtraPerfectCoins(ProfileWith({6, 3}, {15, 2})), 12);
    EXPECT_EQ(ExtraEndGameBrains(ProfileWith({11, 1}, {20, 3})), 10);

    UserData profile = ProfileWith({13, 3});
    // Adds a bought upgrade to the bird and the consumable, so three sources lengthen the form's
    // own time at once.
    profile.boughtSkillUpgrades()[44] = true;
    EXPECT_EQ(
        BonusSeconds(BonusType::Tsunami, 2) + ExtraBonusSeconds(profile, Spent(ConsumeType::Bonus10Seconds)),
        50);
}

TEST(RunPerks, AFormsLevelEndsAtItsFirstUnboughtUpgrade) {
    UserData profile = ProfileWith();
    // Levels count from 0, and -1 means none. For the ninja, 8 and 9 reach level 1; the gap at 10
    // ends the count, so 11 adds nothing.
    for (const int upgrade : {5, 8, 9, 11}) profile.boughtSkillUpgrades()[upgrade] = true;
    EXPECT_EQ(BoughtBonusLevel(profile, BonusType::Tsunami), -1);
    EXPECT_EQ(BoughtBonusLevel(profile, BonusType::Ninja), 1);
}

}  // namespace
}  // namespace gravelark
