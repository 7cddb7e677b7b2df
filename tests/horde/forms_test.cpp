// The eight forms, with real physics in the real scene.
#include <gmock/gmock.h>

#include "data/statistics/local_statistics_tracker.h"
#include "horde/forms/giant.h"
#include "horde/forms/ninja.h"
#include "platform/physics/collider.h"
#include "platform/scene/camera.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/core/run.h"
#include "run/objects/bomb_object.h"
#include "run/objects/diamond_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"
#include "support/fake_audio.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

using enum BonusType;

constexpr BonusType kForms[] = {Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ};

// A horde that has taken a form and settled in it.
class FormPlayer : public RunPlayer {
public:
    FormPlayer(BonusType form, int level, int units = 3, std::string heights = road::Flat(1000))
        : RunPlayer({.units = units,
                     .levels = {road::Level(std::move(heights))},
                     .profile = [=](UserData& profile) { BuyBonusLevel(profile, form, level); }}) {
        PlayAndSettle();
        if (form != None) Become(form);
        Seconds(2);
    }

    // Puts a thing in the head's way, however high that flies.
    template <class Thing>
    Thing& PlaceAhead(const PlacementObjectInfo& placement) {
        Place(placement);
        Thing& thing = *Active<Thing>().back();
        thing.SetMapPos({thing.mapPos().x, Head().mapPos().y > 1 ? Head().mapPos().y - 0.1f : 0});
        return thing;
    }

    float PeakOfTap() {
        const float ground = Head().mapPos().y;
        float peak = 0;
        Jump();
        for (int frame = 0; frame < 45; ++frame) {
            Frames();
            peak = std::max(peak, Head().mapPos().y - ground);
        }
        return peak;
    }
};

// What a meeting does to a horde of three: its new size, or that it cannot go on.
constexpr int kBlocked = -1;

struct Outcomes {
    BonusType form;
    int level;
    int pedestrian;
    int bin;  // takes two units, and holds one rider
    int car;  // takes four units, and holds two riders
    int oncomingCar;
    int bomb;
    int hole;
};

// clang-format off
constexpr Outcomes kOutcomes[] = {
    // form    level  pedestrian bin  car       oncoming bomb hole
    {None,        -1, 4,         4,   kBlocked, 2,       2,   0},
    {Tsunami,      0, 4,         4,   5,        3,       3,   3},
    {Ninja,        0, 4,         4,   kBlocked, 2,       2,   0},
    {Ninja,        1, 4,         4,   kBlocked, 2,       3,   0},
    {Ninja,        2, 4,         4,   5,        3,       3,   0},
    {GiantZ,       0, 4,         4,   5,        3,       3,   0},
    {GiantZ,       2, 4,         4,   5,        3,       3,   0},
    {Dragon,       0, 4,         4,   kBlocked, 2,       2,   3},
    {Dragon,       1, 4,         4,   kBlocked, 3,       3,   3},
    {Dragon,       3, 4,         4,   5,        3,       3,   3},
    {Quarterback,  0, 4,         4,   5,        3,       3,   0},
    {Balloons,     0, 4,         4,   kBlocked, 2,       2,   3},
    {GoldZ,        0, 4,         3,   3,        3,       3,   0},
    {GoldZ,        1, 4,         3,   3,        3,       3,   0},
    {RiderZ,       0, 4,         4,   kBlocked, 2,       2,   3},
};
// clang-format on

class FormMeets : public testing::TestWithParam<Outcomes> {
protected:
    template <class Thing>
    static int Meet(const PlacementObjectInfo& placement) {
        FormPlayer player(GetParam().form, GetParam().level);
        const float start = player.Distance();
        Thing& thing = player.PlaceAhead<Thing>(placement);
        const auto isSolid = [&] {
            return thing.GetObject().template GetComponent<Collider>()->IsActiveAndEnabled();
        };
        if (!player.Until([&] { return !isSolid() || thing.mapPos().x < -3; }, 5)) return kBlocked;
        EXPECT_FALSE(isSolid()) << "it was missed";
        player.Seconds(3);
        EXPECT_GT(player.Distance(), start + 8);
        std::erase_if(player.Problems(), [](const std::string& line) { return line.starts_with("Ninja: "); });
        EXPECT_THAT(player.Problems(), testing::IsEmpty());
        return player.Units();
    }
};

TEST_P(FormMeets, EachThingOnTheRoad) {
    const Outcomes& expected = GetParam();
    EXPECT_EQ(Meet<HumanObject>(road::Humans(6)), expected.pedestrian);
    EXPECT_EQ(Meet<VehicleObject>(road::Vehicle(6, road::kBin)), expected.bin);
    EXPECT_EQ(Meet<VehicleObject>(road::Vehicle(6, road::kCar)), expected.car);
    EXPECT_EQ(Meet<MovingCar>(road::OncomingCar(0)), expected.oncomingCar);
    EXPECT_EQ(Meet<BombObject>(road::Bombs(6)), expected.bomb);

    FormPlayer player(expected.form, expected.level, 3, road::Flat(8) + "...." + road::Flat(200));
    player.Seconds(10);
    EXPECT_EQ(player.Units(), expected.hole);
    if (expected.hole > 0) {
        EXPECT_GT(player.Distance(), 27);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormMeets, testing::ValuesIn(kOutcomes), [](const auto& info) {
    return std::string(ToString(info.param.form)) + std::to_string(std::max(info.param.level, 0));
});

TEST(Forms, EachTakesOverTheHordeAndHandsItOn) {
    FormPlayer player(None, -1, 7);
    const auto change = [&](BonusType form) {
        SCOPED_TRACE(ToString(form));
        const Vector2 place = player.Head().mapPos();
        player.Game().OnGainBonus(form);
        EXPECT_EQ(player.Head().Type(), form);
        EXPECT_EQ(player.Head().mapPos(), place);
        const float start = player.Distance();
        player.Seconds(4);
        EXPECT_GT(player.Distance(), start + 4);
        EXPECT_EQ(player.Units(), 7);
        const std::size_t figures = form == GiantZ ? 1 : form == Tsunami ? 8 : 7;
        EXPECT_EQ(player.Active<BasePlayerObject>().size(), figures);
    };
    for (const BonusType form : kForms) change(form);
    for (const BonusType form : kForms) {
        change(None);
        change(form);
    }
    change(None);
    EXPECT_THAT(player.Audio().Audible(), testing::Not(testing::Contains(testing::StartsWith("loop_"))));
}

TEST(Forms, ATapRisesByEachFormsOwnArc) {
    const std::pair<BonusType, float> peaks[] = {{Tsunami, 0.25f}, {Ninja, 0.76f},       {GiantZ, 1.02f},
                                                 {Dragon, 0.51f},  {Quarterback, 0.64f}, {GoldZ, 0.64f},
                                                 {RiderZ, 0.76f}};
    for (const auto& [form, peak] : peaks)
        EXPECT_NEAR(FormPlayer(form, 0).PeakOfTap(), peak, 0.02) << ToString(form);
}

TEST(Forms, AMagnetDrawsCoinsInFromItsLevelOn) {
    const std::pair<BonusType, int> firstLevels[] = {{Quarterback, 2}, {Balloons, 2}, {RiderZ, 1}};
    for (const auto& [form, firstLevel] : firstLevels) {
        for (const int level : {firstLevel - 1, firstLevel}) {
            FormPlayer player(form, level);
            player.Game().SpawnWorldObject<DiamondObject>()->SetMapPos(player.Head().mapPos() +
                                                                       Vector2{3, 1.5f});
            player.Seconds(2);
            EXPECT_EQ(player.Game().goldCollected(), level == firstLevel) << ToString(form) << level;
            EXPECT_EQ(player.Audio().Starts("Gold_Magnet"), level == firstLevel);
        }
    }
}

TEST(Forms, AWonCoinRollTurnsAnOncomingCarIntoACoinAndHarmsNobody) {
    for (const BonusType form : {None, Ninja, Dragon, Quarterback, Balloons, RiderZ}) {
        SCOPED_TRACE(ToString(form));
        FormPlayer player(form, 0);
        player.Game().run().starterItems.marks[ToInt(ConsumeType::CoinCar)] = true;
        player.PlaceAhead<MovingCar>(road::OncomingCar(0));
        player.Seconds(4);
        EXPECT_EQ(player.Game().goldCollected(), 1);
        EXPECT_EQ(player.Units(), 3);
        EXPECT_EQ(player.Audio().Starts("Exp_Car_4"), 0);
    }
}

TEST(Giant, PaysALifeForWhatGetsPastItsFireAndDiesWithTheLast) {
    FormPlayer player(GiantZ, 0, 2);
    LocalStatisticsTracker::Instance()->RequestCollectDataForMission(true);
    for (GameObject* flame : player.Active<GiantZObject>().front()->m_flameBoundingBox)
        flame->SetActive(false);
    player.PlaceAhead<MovingCar>(road::OncomingCar(0));
    player.Seconds(3);
    EXPECT_EQ(player.Units(), 1);
    const auto& counted = LocalStatisticsTracker::Instance()->sessionData();
    EXPECT_EQ(counted.flipVehicleTime.Of(GiantZ), 2);
    EXPECT_EQ(counted.flipCarTime.Of(GiantZ), 1);

    player.PlaceAhead<BombObject>(road::Bombs(3));
    player.Seconds(2);
    EXPECT_FALSE(player.Game().IsPlaying());
    EXPECT_EQ(player.Audio().Starts("Death_Zombie_Bonus_Giant_Z"), 1);
}

TEST(Giant, KeepsItsFeetOnTheRoadInACrowd) {
    FormPlayer player(GiantZ, 0);
    player.Place(road::Humans(4, 8));
    EXPECT_FALSE(player.Until([&] { return player.Head().mapPos().y > 0.05f; }, 4));
    EXPECT_EQ(player.Units(), 11);
}

TEST(Giant, HandsOnAtMostAFullHorde) {
    FormPlayer player(GiantZ, 0, 100);
    player.Game().SignalGainZombie({});
    EXPECT_EQ(player.Units(), 101);
    player.Become(Ninja);
    EXPECT_EQ(player.Units(), 100);
}

TEST(Ninja, HasOneJumpInTheAir) {
    FormPlayer player(Ninja, 0, 1);
    player.Jump();
    player.Seconds(0.28f);
    const float firstPeak = player.Head().mapPos().y;
    player.Jump();
    player.Seconds(0.15f);
    player.Jump();
    player.Seconds(0.1f);
    EXPECT_NEAR(player.Head().mapPos().y, firstPeak + 0.4575, 0.03);
    EXPECT_EQ(player.Audio().Starts("Ninja_Jump"), 1);
    EXPECT_EQ(player.Audio().Starts("Ninja_Double_Jump"), 1);
}

TEST(Ninja, ThrowsAtABombAndLeavesNoShurikenBehind) {
    FormPlayer player(Ninja, 1, 1);
    const BombObject& bomb = player.PlaceAhead<BombObject>(road::Bombs(5));
    ASSERT_TRUE(player.Until([&] { return player.Audio().Starts("Bomb_Exp") == 1; }, 3));
    EXPECT_GT(bomb.mapPos().x, 1);

    player.PlaceAhead<BombObject>(road::Bombs(5));
    ASSERT_TRUE(player.Until(FindObjectOfType<Shuriken_Trigger>, 3));
    player.Become(Tsunami);
    player.Game().OnGainBonus(Ninja);
    EXPECT_EQ(FindObjectOfType<Shuriken_Trigger>(), nullptr);
}

TEST(Dragon, ClimbsToItsCeilingWhileHeldAndLosesItsTailToABomb) {
    FormPlayer player(Dragon, 0, 10);
    const BasePlayerObject* const head = &player.Head();
    player.Press(Screen::Size() / 2.f);
    player.Seconds(2);
    for (const ZombieObject* segment : player.Active<ZombieObject>())
        EXPECT_NEAR(segment->mapPos().y, 2.5, 0.1);

    player.PlaceAhead<BombObject>(road::Bombs(3));
    player.Seconds(2);
    EXPECT_EQ(&player.Head(), head);
    EXPECT_EQ(FindObjectOfType<ZombieController>()->UnitIn(90), nullptr);
    EXPECT_EQ(player.Units(), 9);
}

TEST(Dragon, DoesNotDriftOffAfterAKnockBeforeItsFirstFlap) {
    FormPlayer player(Dragon, 0);
    player.Head().SetVelocityY(2 * player.Game().GameUnitScaled());
    player.Seconds(3);
    EXPECT_LT(player.Head().mapPos().y, 0.1);
}

TEST(Balloon, FloatsAtItsCeilingAndDipsAtATap) {
    FormPlayer player(Balloons, 0);
    EXPECT_FLOAT_EQ(player.Head().mapPos().y, 2.5);
    player.Jump();
    player.Seconds(0.5f);
    EXPECT_NEAR(player.Head().mapPos().y, 1.5, 0.03);
    player.Jump(1.5f);
    EXPECT_LT(player.Head().mapPos().y, 0.2);
    player.Seconds(2);
    EXPECT_FLOAT_EQ(player.Head().mapPos().y, 2.5);
}

TEST(Rider, SpeedsTheRunUpAndRidesOnAfterAJumpInEitherStyle) {
    RunPlayer player({.units = 12, .tunnelsPassed = 1});
    player.PlayAndSettle();
    const float plainSpeed = player.Game().GetCurrenMoveXSpeed();
    player.Become(RiderZ);
    EXPECT_EQ(player.Game().GetCurrenMoveXSpeed(), plainSpeed + 2);

    player.Jump();
    player.Seconds(1.5f);
    for (ZombieObject* rider : player.Active<ZombieObject>()) {
        EXPECT_THAT(std::string(rider->skeletonAnimation()->AnimationName()),
                    testing::MatchesRegex("(Move_)?Rider_[12]"));
    }

    player.Become(None);
    EXPECT_EQ(player.Game().GetCurrenMoveXSpeed(), plainSpeed);
}

}  // namespace
}  // namespace gravelark
