// The things on the road, in the real run scene.
#include <gtest/gtest.h>

#include <set>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/physics/collider.h"
#include "platform/render/text.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/objects/bomb_object.h"
#include "run/objects/bonus_object.h"
#include "run/objects/coin_layouts.h"
#include "run/objects/diamond_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/ufo_object.h"
#include "run/objects/vehicle_object.h"
#include "run/run_hooks.h"
#include "run/run_scene.h"
#include "run/world/base_player_object.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

// The values are the ids that go into QuestDetail, so they have to match the ids the game counts
// under. A test puts two of them in the active slots with Watch and reads their counts back with
// Progress.
enum Quest {
    kLandOnCar = 3,
    kEatWholeGroup = 5,
    kSaucerClones = 37,
    kPerfectCoins = 68,
    kLandOnBus = 121,
    kSkipPedestrian = 198,
};

constexpr int kLineOfFour = 16;  // a coin layout

// Starts a run with a single unit, so that the unit counts below can be worked out by hand, and
// ends with a check that nothing unexpected was logged. The helpers place things on the road and
// wait for them to go; the tests then compare units, quest counts and totals.
class WorldObjects : public testing::Test {
protected:
    WorldObjects() { player.PlayAndSettle(); }
    void TearDown() override {
        // A cut is logged as an error by design; anything else is a missing animation, sound or template.
        std::erase_if(player.Problems(),
                      [](const std::string& line) { return line.find("Cut to piece") != std::string::npos; });
        // Comparing with an empty vector, rather than asking whether the list is empty, makes a
        // failure print the lines that were left.
        EXPECT_EQ(player.Problems(), std::vector<std::string>{});
    }

    // Replaces all three slots and leaves the third empty. The goal of 100 is far above the counts
    // expected here, so both quests stay short of it.
    static void Watch(Quest first, Quest second) {
        GameData().activeQuests() = {
            QuestDetail{.id = first, .maxProcess = 100}, QuestDetail{.id = second, .maxProcess = 100}, {}};
    }
    // Takes 0 for the first quest given to Watch and 1 for the second. Slot 2 holds nothing after
    // Watch and must not be asked for.
    static int Progress(int slot) { return GameData().activeQuests()[slot]->process; }
    // Refers to the live totals, so a test that needs the value from before has to copy the number
    // out first.
    static const statistics::IngameData& Totals() {
        return LocalStatisticsTracker::Instance()->trackingData().ingameData;
    }

    // The one object of that type, placed and woken.
    template <class T>
    T& Put(const PlacementObjectInfo& placement) {
        player.Place(placement);
        player.Frames(2);
        // Fails with an exception if the object did not appear. As it takes the first active one,
        // earlier objects of the type have to be gone before the next Put.
        return *RunPlayer::Active<T>().at(0);
    }
    template <class T>
    bool AllGoneWithin(float seconds) {
        // A list that is empty from the start passes too, so the things must be placed before this
        // is called.
        return player.Until([] { return RunPlayer::Active<T>().empty(); }, seconds);
    }
    // New units appear among the bodies, where they would meet whatever is placed next.
    void LetNewUnitsFallIn() {
        // A unit counts as ahead while its x is above 1, so one at exactly 1 has arrived.
        const auto isAhead = [](const BasePlayerObject* unit) { return unit->mapPos().x > 1; };
        EXPECT_TRUE(player.Until(
            [&] { return std::ranges::none_of(RunPlayer::Active<BasePlayerObject>(), isAhead); }));
    }
    Transform& Killer() { return player.Head().layoutRect(); }

    RunPlayer player{{.units = 1}};
};

// The first group loses two of three and one gets away, which leaves the group quest at 0 and
// moves the other quest to 1. In the second group all three die, and the group quest goes to 3.
TEST_F(WorldObjects, AGroupCountsOnceItsLastDeathHasEndedAndNotIfOneGotAway) {
    Watch(kEatWholeGroup, kSkipPedestrian);
    // Overwrites the slot Watch has just filled, as this quest needs the COMPARE type and a goal
    // of 3, the size of the group.
    GameData().activeQuests()[0] = {
        .id = kEatWholeGroup, .maxProcess = 3, .setTypeValue = QuestTypeValue::COMPARE};
    // They die before they have woken, and the third is about to leave the screen.
    player.Place(road::Humans(4, 3));
    auto group = RunPlayer::Active<HumanObject>();
    group[2]->SetMapPos({-7.5f, 0});
    group[0]->Kill(nullptr);
    group[1]->Kill(nullptr);
    // A second Kill of the same body must add nothing: one unit at the start and two deaths make
    // the 3 expected below.
    group[1]->Kill(nullptr);
    ASSERT_TRUE(AllGoneWithin<HumanObject>(3));
    EXPECT_EQ(player.Units(), 3);
    EXPECT_EQ(Progress(0), 0);
    EXPECT_EQ(Progress(1), 1);

    player.Place(road::Humans(5, 3));
    for (HumanObject* human : RunPlayer::Active<HumanObject>()) human->Kill(nullptr);
    // Still 0 here, since no frame has run after the kills and the deaths have not ended.
    EXPECT_EQ(Progress(0), 0);
    ASSERT_TRUE(AllGoneWithin<HumanObject>(1));
    EXPECT_EQ(Progress(0), 3);
}

// Runs five kinds of death, each on a fresh group of ten. A death that did not end would leave its
// body active and fail the wait; one that ended twice would give more than ten new units.
TEST_F(WorldObjects, EveryDeathOfEveryPedestrianEndsInOneNewUnit) {
    const std::function<void(HumanObject&)> deaths[] = {
        [](HumanObject& human) { human.Kill(nullptr); },
        [](HumanObject& human) { human.OnFire(), human.Kill(nullptr); },
        // Fire that reaches a body must not keep its death from ending.
        [](HumanObject& human) { human.Kill(nullptr), human.OnFire(); },
        [&](HumanObject& human) { human.KillByTornado(Killer()); },
        [&](HumanObject& human) { human.KillByGhost(Killer()); },
    };
    for (const auto& die : deaths) {
        // Read again in each round, since the units won from earlier bodies are already in the
        // count.
        const int before = player.Units();
        player.Place(road::Humans(3, 10));
        player.Frames(2);
        std::set<std::string_view> skins;
        for (HumanObject* human : RunPlayer::Active<HumanObject>()) {
            skins.insert(human->skeletonAnimation()->Skin());
            EXPECT_TRUE(human->boxCollider2D().Enabled());
            die(*human);
        }
        // The set drops repeats, so a size of 10 means that no two of the ten bodies share a skin.
        EXPECT_EQ(skins.size(), 10u);
        ASSERT_TRUE(AllGoneWithin<HumanObject>(1.2f));
        EXPECT_EQ(player.Units(), before + 10);
        LetNewUnitsFallIn();
    }
}

TEST_F(WorldObjects, AVehicleCountsDifferentHittersAndFlipsOnce) {
    Watch(kLandOnCar, kLandOnBus);
    auto& car = Put<VehicleObject>(road::Vehicle(5, road::kCar));
    car.SignalHasAnythingOnRoof();
    // The second signal from the same car must not count again, and a car must not move the bus
    // quest.
    car.SignalHasAnythingOnRoof();
    EXPECT_EQ(Progress(0), 1);
    EXPECT_EQ(Progress(1), 0);

    // Hitters 0 and 1 take turns, so the eight hits come from two hitters and the text stops at
    // 2/4.
    for (int hit = 0; hit < 8; ++hit) EXPECT_FALSE(car.OnHit(hit % 2, nullptr));
    EXPECT_EQ(car.m_valueText->GetText(), "2/4");
    EXPECT_FALSE(car.OnHit(2, nullptr));
    EXPECT_TRUE(car.OnHit(3, nullptr));
    // Hitter 4 comes after the flip: OnHit still answers true, but the text stays at 4/4 and the
    // sound is not started again.
    EXPECT_TRUE(car.OnHit(4, nullptr));
    EXPECT_EQ(car.m_valueText->GetText(), "4/4");
    EXPECT_EQ(player.Audio().Starts("Flip_Car_4"), 1);
}

// Where a flip is made of two calls, the second meets a vehicle the first has already acted on,
// and the riders must still be freed just once.
TEST_F(WorldObjects, EveryFlipOfEveryVehicleEndsAndFreesItsRiders) {
    const std::function<void(VehicleObject&)> flips[] = {
        [](VehicleObject& vehicle) { vehicle.FlipByQuarterback(), vehicle.PlayFlipCarAnim(nullptr); },
        [](VehicleObject& vehicle) { vehicle.BurnOnFlame(), vehicle.FlipByGiantZFlame(); },
        [&](VehicleObject& vehicle) { vehicle.FlipByGhost(Killer()); },
        [&](VehicleObject& vehicle) { vehicle.FlipByGhostBlow(Killer()); },
        [&](VehicleObject& vehicle) { vehicle.FlipByTornado(Killer()); },
        [&](VehicleObject& vehicle) { vehicle.CutToPiecesByNinja(Killer()); },
    };
    // The riders of the nine looks placed below, added together. Each ends as one new unit, so
    // this number changes with the seats of any look.
    constexpr int kSeatsOfAllLooks = 14;
    for (const auto& flip : flips) {
        const int before = player.Units();
        for (int carId = 0; carId < 9; ++carId) player.Place(road::Vehicle(5, carId));
        player.Frames(2);
        for (VehicleObject* vehicle : RunPlayer::Active<VehicleObject>()) flip(*vehicle);
        ASSERT_TRUE(AllGoneWithin<VehicleObject>(1.3f));
        // Riders may outlast their vehicle, so they get a short wait of their own before the units
        // are counted.
        ASSERT_TRUE(AllGoneWithin<HumanObject>(0.3f));
        EXPECT_EQ(player.Units(), before + kSeatsOfAllLooks);
        LetNewUnitsFallIn();
    }
}

TEST_F(WorldObjects, RidersKeepTheirSeatsAndGoBackToThePoolWhenTheirVehicleIsUsedAgain) {
    auto& bus = Put<VehicleObject>(road::Vehicle(-5, road::kBus));
    player.Frames(10);
    // A local position is relative to the parent, so it stays the same however far the bus has
    // moved in these frames.
    EXPECT_EQ(bus.riders().at(1)->layoutRect().LocalPosition(), Vector2(140, 82));
    ASSERT_TRUE(AllGoneWithin<VehicleObject>(2));

    // The same address means that the pool handed out the same bus again. Had its first riders not
    // gone back, more than four humans would be active.
    EXPECT_EQ(&Put<VehicleObject>(road::Vehicle(5, road::kBus)), &bus);
    EXPECT_EQ(RunPlayer::Active<HumanObject>().size(), 4u);
    EXPECT_EQ(player.Units(), 1);
}

TEST_F(WorldObjects, AnOncomingCarWaitsForTheHordeAndThenDrivesAtIt) {
    auto& car = Put<MovingCar>(road::OncomingCar(3));
    // The x of a parked car falls as the run goes on. Adding the distance run gives a place that
    // changes only when the car itself drives.
    const auto onTheMap = [&] { return car.mapPos().x + player.Distance(); };
    const float parkedAt = onTheMap();
    // The margin of 0.01 keeps rounding in that sum from passing for movement.
    ASSERT_TRUE(player.Until([&] { return onTheMap() < parkedAt - 0.01f; }, 3));
    // Its area is 10 wide, and the head has come half a unit into it.
    EXPECT_NEAR(car.mapPos().x - player.Head().mapPos().x, 9.5f, 0.2f);

    const float startedAt = onTheMap();
    player.Seconds(1);
    // Over one second the distance driven equals the speed, here 0.6 of the run's own.
    EXPECT_NEAR(startedAt - onTheMap(), 0.6f * player.Game().GetCurrenMoveXSpeed(), 0.1f);
}

TEST_F(WorldObjects, EveryWreckOfAnOncomingCarEndsAndIsCounted) {
    const std::function<void(MovingCar&)> wrecks[] = {&MovingCar::HitByPlayer, &MovingCar::CutToPiecesByNinja,
                                                      &MovingCar::FlipByGiantZFlame,
                                                      [&](MovingCar& car) { car.FlipByTornado(Killer()); }};
    for (const auto& wreck : wrecks) {
        const int before = Totals().numberOfMovingCarDestroy;
        // The helicopter is a MovingCar as well, so one of it and eight cars make the nine wrecks
        // counted below.
        for (int i = 0; i < 9; ++i) player.Place(i == 0 ? road::Helicopter(-2) : road::OncomingCar(-2));
        player.Frames(2);
        for (MovingCar* car : RunPlayer::Active<MovingCar>()) wreck(*car);
        ASSERT_TRUE(AllGoneWithin<MovingCar>(1.6f));
        EXPECT_EQ(Totals().numberOfMovingCarDestroy, before + 9);
    }
}

TEST_F(WorldObjects, EveryBlastEndsEvenOnABombThatHasNotWoken) {
    for (const auto blast : {&BombObject::Explosion, &BombObject::CutByNinja, &BombObject::FreezeByGhost}) {
        (Put<BombObject>(road::Bombs(20)).*blast)();
        EXPECT_TRUE(AllGoneWithin<BombObject>(1));
    }
}

TEST_F(WorldObjects, GildedThingsLeaveTheirOwnCoinsAndNoUnits) {
    const std::vector<CoinLayout> layouts = LoadCoinLayouts();
    ASSERT_EQ(layouts.size(), 20u);
    for (const CoinLayout& layout : layouts) EXPECT_GE(layout.size(), 4u);

    Put<VehicleObject>(road::Vehicle(-6, road::kTank)).TurnIntoGold();
    EXPECT_EQ(RunPlayer::Active<DiamondObject>().size(), layouts[0].size());
    ASSERT_TRUE(AllGoneWithin<DiamondObject>(3));
    Put<MovingCar>(road::OncomingCar(-14)).TurnIntoGold();
    EXPECT_FALSE(RunPlayer::Active<DiamondObject>().empty());
    player.Seconds(2);
    EXPECT_EQ(player.Units(), 1);
    // Gilding does not count as wrecking the car, just as it makes no unit above.
    EXPECT_EQ(Totals().numberOfMovingCarDestroy, 0);
}

TEST_F(WorldObjects, ABoostMultipliesTouchedCoinsOnlyAndOnlyAWholeGroupIsPerfect) {
    Watch(kPerfectCoins, kSkipPedestrian);
    player.Game().hooks().coinMultiplier = [] { return 3; };
    player.Game().CreateGoldGroup(3, 2, 0, kLineOfFour);
    DiamondObject& drawnIn = *RunPlayer::Active<DiamondObject>().back();
    drawnIn.AbsorbByPlayer(Killer());
    drawnIn.AbsorbByPlayer(Killer());
    ASSERT_TRUE(AllGoneWithin<DiamondObject>(3));
    // Three coins are touched and tripled, while the one drawn in is worth 1 although it was
    // absorbed twice: 3 * 3 + 1 = 10. It still counts towards a whole group, so the quest moves to
    // 1.
    EXPECT_EQ(player.Game().goldCollected(), 3 * 3 + 1);
    EXPECT_EQ(Progress(0), 1);

    // Its first coins are behind the horde already.
    player.Game().CreateGoldGroup(3, player.Head().mapPos().x - 1, 0, kLineOfFour);
    ASSERT_TRUE(AllGoneWithin<DiamondObject>(4));
    // More than 10 shows that part of this group was collected; the unchanged quest count shows
    // that a part is not enough.
    EXPECT_GT(player.Game().goldCollected(), 10);
    EXPECT_EQ(Progress(0), 1);
}

TEST_F(WorldObjects, ABirdsExtraCoinsAreWorthAsMuchAsTheGroupsLastCoin) {
    constexpr int kPerfectBird = 6;  // two more coins at its first level
    GameData().ownedEggs().at(kPerfectBird) = 1;
    GameData().SetEquipedBird0(kPerfectBird);
    player.Game().hooks().coinMultiplier = [] { return 3; };
    player.Game().CreateGoldGroup(3, 2, 0, kLineOfFour);
    ASSERT_TRUE(AllGoneWithin<DiamondObject>(3));
    // The last coin is touched and so tripled, and the two extra ones with it: 3 * 6 = 18.
    EXPECT_EQ(player.Game().goldCollected(), 3 * (4 + 2));

    player.Game().CreateGoldGroup(3, 2, 0, kLineOfFour);
    for (DiamondObject* coin : RunPlayer::Active<DiamondObject>()) coin->AbsorbByPlayer(Killer());
    // Now the last coin is drawn in and worth 1, and so are the extra ones: 18 + 4 + 2 = 24. No
    // frame runs before the check, so the coins must be added within the calls.
    EXPECT_EQ(player.Game().goldCollected(), 3 * (4 + 2) + 4 + 2);
}

TEST_F(WorldObjects, ARunningUnitReachesThePickupAndTakesItsForm) {
    player.Place(road::Pickup(2, BonusType::Ninja));
    ASSERT_TRUE(AllGoneWithin<BonusObject>(2));
    // The pickup leaves the road before its form is taken, hence the second wait. The total below
    // shows that it was collected and did not just scroll away.
    EXPECT_TRUE(player.Until([&] { return player.Game().currentBonusType() == BonusType::Ninja; }, 3));
    EXPECT_EQ(Totals().numberOfBonusCollect, 1);
}

TEST_F(WorldObjects, TheSaucerDropsOnlyOverGroundThatIsWideEnough) {
    Watch(kSaucerClones, kSkipPedestrian);
    UFOObject& saucer = *player.Game().scene().ufoObject;
    // The strips of the starting ground are no pieces of the road.
    saucer.Setup(2, 3, true);
    // Puts the saucer over the starting ground at once, where ten frames must pass without a new
    // unit.
    saucer.SetMapPos({0, 2.5f});
    player.Frames(10);
    EXPECT_EQ(player.Units(), 1);

    ASSERT_TRUE(player.Until([&] { return !saucer.GetObject().ActiveSelf(); }, 10));
    // The one unit from the start and the 2 * 3 asked for in Setup make 7.
    EXPECT_EQ(player.Units(), 7);
    EXPECT_EQ(Progress(0), 3);
}

TEST(Saucer, StaysInSightOverNarrowGroundAndHolesAndStillMakesEveryDrop) {
    // At this speed the pieces are too narrow for a drop.
    std::string heights = road::Flat(30);
    // Adds twelve stretches of two holes and four strips of ground, 72 characters in all, before
    // the long flat end.
    for (int piece = 0; piece < 12; ++piece) heights += "..0000";
    RunPlayer player(
        {.units = 1, .levels = {road::Level(heights + ".." + road::Flat(100))}, .tunnelsPassed = 7});
    player.Play();
    ASSERT_TRUE(player.RunTo(22));
    // Read just before the rebirth, so that brains collected on the way do not count as the
    // saucer's.
    const int brains = player.Game().brainCollected();
    player.Game().OnReborn(2, true);
    const UFOObject& saucer = *player.Game().scene().ufoObject;
    const auto hasLeft = [&] { return !saucer.GetObject().ActiveSelf(); };
    // The wait ends when the saucer is gone or when it has slipped beyond x 5; the next check
    // tells the two apart.
    ASSERT_TRUE(player.Until([&] { return hasLeft() || saucer.mapPos().x > 5; }, 20));
    EXPECT_TRUE(hasLeft());
    EXPECT_GT(player.Distance(), 110);
    EXPECT_EQ(player.Game().brainCollected(), brains + 3 * 2);
}

}  // namespace
}  // namespace gravelark
