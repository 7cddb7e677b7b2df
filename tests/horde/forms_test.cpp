// The eight forms, with real physics in the real scene.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cctype>

#include "data/profile/local_player_profile.h"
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
#include "run/scenery/ground_object.h"
#include "support/fake_audio.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

using enum BonusType;

// None is left out, so that a test can decide for itself when the plain horde comes in between.
constexpr BonusType kForms[] = {Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ};

// A horde that has taken a form and settled in it.
class FormPlayer : public RunPlayer {
public:
    // Buys the level before the run begins, starts it, takes the form and lets two seconds pass,
    // so tests begin after the change has played out. The default road is long and flat, so no
    // hole disturbs a test that does not ask for one.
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
        // Takes the last active Thing as the one just placed. The placement must therefore create
        // a Thing, or the wrong object, or none, would be picked.
        Place(placement);
        Thing& thing = *Active<Thing>().back();
        // A head higher than 1 gets the thing 0.1 below itself: a balloon at 2.5 meets it at 2.4.
        // Any lower head gets it on the ground, and the distance ahead is kept.
        thing.SetMapPos({thing.mapPos().x, Head().mapPos().y > 1 ? Head().mapPos().y - 0.1f : 0});
        return thing;
    }

    // A type not listed is looked up as a MovingCar, so a placement that creates something else
    // needs its own case.
    void PlaceAnyAhead(const PlacementObjectInfo& placement) {
        switch (placement.ObjectType) {
            case ObjectType::Human: PlaceAhead<HumanObject>(placement); break;
            case ObjectType::Vehicle: PlaceAhead<VehicleObject>(placement); break;
            case ObjectType::Bomb: PlaceAhead<BombObject>(placement); break;
            default: PlaceAhead<MovingCar>(placement);
        }
    }

    // Gives the greatest rise above the starting height within 45 frames of the tap. A form that
    // only sinks gives 0.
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

// One row of expected results, each starting from a new horde of three. A pedestrian makes it 4,
// and so does the rider in a bin. A car needs four units, so a plain horde of three is blocked,
// while a form that can break it open gains both riders and ends with 5. GoldZ gains no riders
// from either. For the hole, 0 means that the whole horde was lost.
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
    // Starts a new run for each thing, so losses and gains do not add up from one meeting to the
    // next.
    template <class Thing>
    static int Meet(const PlacementObjectInfo& placement) {
        FormPlayer player(GetParam().form, GetParam().level);
        const float start = player.Distance();
        Thing& thing = player.PlaceAhead<Thing>(placement);
        const auto isSolid = [&] {
            // The type of thing depends on the template parameter, so the template keyword is
            // needed for the call to parse.
            return thing.GetObject().template GetComponent<Collider>()->IsActiveAndEnabled();
        };
        // Ends when the thing's collider goes off or the thing has passed well behind the horde.
        // If neither happens in five seconds, the thing still stands in the way and the horde is
        // blocked.
        if (!player.Until([&] { return !isSolid() || thing.mapPos().x < -3; }, 5)) return kBlocked;
        // The wait also ends for a thing that went by untouched, which would otherwise look like a
        // harmless meeting.
        EXPECT_FALSE(isSolid()) << "it was missed";
        player.Seconds(3);
        // Having survived is not enough: the horde must also have run on by more than 8 since the
        // start.
        EXPECT_GT(player.Distance(), start + 8);
        // Takes out the messages that begin with "Ninja: " whatever the form, and then accepts no
        // others.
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

    // The hole has a run of its own: eight flat pieces, a gap of four, and enough road behind it
    // for the survivors.
    FormPlayer player(expected.form, expected.level, 3, road::Flat(8) + "...." + road::Flat(200));
    player.Seconds(10);
    EXPECT_EQ(player.Units(), expected.hole);
    // A lost horde stops at the hole, so the distance is checked just for forms that should get
    // across.
    if (expected.hole > 0) {
        EXPECT_GT(player.Distance(), 27);
    }
}

// Test names may hold letters, digits and underscores only, so the level -1 of None is written as
// 0 to avoid the minus sign.
INSTANTIATE_TEST_SUITE_P(Forms, FormMeets, testing::ValuesIn(kOutcomes), [](const auto& info) {
    return std::string(ToString(info.param.form)) + std::to_string(std::max(info.param.level, 0));
});

// The values are used directly as quest ids, so they have to agree with the ids the game counts
// by.
enum Quest {
    kEat = 2,
    kFlip = 7,
    kFlipBus = 14,
    kTackleBomb = 16,
    kDefuseBomb = 19,
    kBeam = 32,
    kPassBombAsQuarterback = 40,
    kCut = 71,
    kGildBomb = 77,
    kDragonStrike = 82,
    kGildVehicle = 94,
    kGildTank = 119,
    kCoinFromHazard = 158,
    kSweep = 187,
    kCutParked = 188,
    kJump = 190,
    kEatFromBalloon = 205,
    kBeamParked = 206,
    kSweepParked = 208,
};

// Replaces whatever quest was in the slot and starts it from nothing. The goal of 100 is far above
// what these tests reach, so no quest completes in the middle of one. A slot out of range throws.
void Watch(Quest quest, std::size_t slot = 0) {
    GameData().activeQuests().at(slot) = QuestDetail{.id = quest, .maxProcess = 100};
}

// The slot must have been filled first, by Watch for example, as there is nothing to read in an
// empty one.
int Progress(std::size_t slot = 0) {
    return GameData().activeQuests()[slot]->process;
}

// What the missions have credited to a form, such as "eat eat car".
std::string Credits(BonusType form) {
    // Writes each word as often as its counter says, in the fixed order of the table and not in
    // the order of events. Two eaten and one car give " eat eat car", and the leading space is cut
    // at the end. With nothing counted the result is empty.
    const auto& counted = LocalStatisticsTracker::Instance()->sessionData();
    const std::pair<const char*, const statistics::PerForm&> counters[] = {
        {" eat", counted.eatHumanTime}, {" vehicle", counted.flipVehicleTime}, {" car", counted.flipCarTime},
        {" bus", counted.flipBusTime},  {" tank", counted.flipTankTime},       {" bomb", counted.destroyBom}};
    std::string credits;
    for (const auto& [word, counter] : counters) {
        for (int i = 0; i < counter.Of(form); ++i) credits += word;
    }
    return credits.erase(0, 1);
}

// Lets each form meet one thing, then compares the mission counters and the quests' progress.
// Quests listed with 0 matter as much as the others: they show that a similar quest did not
// advance.
TEST(Forms, EachMeetingCountsForItsQuestsAndMissions) {
    struct Meeting {
        BonusType form;
        int level;
        PlacementObjectInfo thing;
        std::string credits;
        std::vector<std::pair<Quest, int>> quests;
    };
    // These placements appear in several rows; the rarer ones are written in the row itself.
    const auto human = road::Humans(6), bomb = road::Bombs(6), helicopter = road::Helicopter(0),
               car = road::Vehicle(6, road::kCar), bus = road::Vehicle(6, road::kBus),
               tank = road::Vehicle(6, road::kTank);
    // clang-format off
    const Meeting meetings[] = {
        {None,       -1, human,      "eat",             {{kEat, 1}}},
        {None,       -1, car,        "eat eat car",     {{kFlip, 1}, {kEat, 0}}},
        {None,       -1, helicopter, "tank",            {{kFlip, 0}}},
        {Tsunami,     0, car,        "eat eat car",     {{kSweep, 1}, {kSweepParked, 1}, {kFlip, 0}}},
        {Tsunami,     0, bomb,       "bomb",            {{kSweep, 1}, {kSweepParked, 0}}},
        {Ninja,       0, human,      "eat",             {{kEat, 1}}},
        {Ninja,       2, car,        "car",             {{kCut, 1}, {kCutParked, 1}, {kFlip, 0}}},
        {Ninja,       2, helicopter, "tank",            {{kCut, 1}, {kCutParked, 0}}},
        {GiantZ,      0, human,      "eat eat",         {{kEat, 1}}},
        {GiantZ,      0, bomb,       "bomb",            {{kDefuseBomb, 1}, {kBeam, 1}}},
        {GiantZ,      2, helicopter, "tank",            {{kBeam, 1}, {kBeamParked, 0}}},
        {Dragon,      0, car,        "eat eat car car", {{kFlip, 1}, {kDragonStrike, 0}}},
        {Dragon,      1, bomb,       "bomb",            {{kDefuseBomb, 1}, {kBeam, 1}}},
        {Dragon,      3, car,        "eat eat",         {{kDragonStrike, 1}, {kBeamParked, 1}}},
        {Quarterback, 0, bus,        "bus",             {{kFlip, 1}, {kFlipBus, 1}}},
        {Quarterback, 0, helicopter, "vehicle tank",    {{kFlip, 0}}},
        {Quarterback, 0, bomb,       "bomb",            {{kTackleBomb, 1}, {kDefuseBomb, 0}}},
        {Quarterback, 0, road::Bombs(-5), "",           {{kPassBombAsQuarterback, 1}}},
        {Balloons,    0, human,      "",                {{kEat, 1}, {kEatFromBalloon, 1}}},
        {Balloons,    0, car,        "car",             {{kFlip, 1}}},
        {GoldZ,       0, tank,       "vehicle tank",    {{kGildVehicle, 1}, {kGildTank, 1}}},
        {GoldZ,       0, bomb,       "bomb",            {{kGildBomb, 1}, {kCoinFromHazard, 1}, {kDefuseBomb, 1}}},
        {GoldZ,       1, bomb,       "bomb",            {{kGildBomb, 0}}},
        {RiderZ,      0, car,        "car",             {{kFlip, 1}}},
        {RiderZ,      0, bomb,       "bomb",            {{kDefuseBomb, 0}}},
    };
    // clang-format on
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(fmt::format("row {}, {}", &meeting - meetings, ToString(meeting.form)));
        // Four units rather than three, so that even a plain horde can turn a car over.
        FormPlayer player(meeting.form, meeting.level, 4);
        // Collecting is requested before anything is placed, so the meeting falls within the
        // counted session.
        LocalStatisticsTracker::Instance()->RequestCollectDataForMission(true);
        // The first quest of a row goes into slot 0, the next into slot 1, and the check below
        // reads them back by the same index.
        for (std::size_t i = 0; i < meeting.quests.size(); ++i) Watch(meeting.quests[i].first, i);
        player.PlaceAnyAhead(meeting.thing);
        player.Seconds(5);
        EXPECT_EQ(Credits(meeting.form), meeting.credits);
        for (std::size_t i = 0; i < meeting.quests.size(); ++i)
            EXPECT_EQ(Progress(i), meeting.quests[i].second) << "quest " << meeting.quests[i].first;
    }
}

TEST(Forms, JumpsStillCountOnceTheLeaderHasDied) {
    FormPlayer player(None, -1);
    Watch(kJump);
    // The leader is killed and the tap follows with no wait of the test's own in between, so the
    // jump has to count without relying on the old leader.
    player.Game().SignalKillZombie(&player.Head(), DeathReason::Bomb);
    player.Jump();
    player.Seconds(1.5f);
    EXPECT_EQ(Progress(), 1);
}

// Walks through changes from form to form and checks that units, place and progress along the road
// all survive.
TEST(Forms, EachTakesOverTheHordeAndHandsItOn) {
    FormPlayer player(None, -1, 7);
    const auto change = [&](BonusType form) {
        SCOPED_TRACE(ToString(form));
        const Vector2 place = player.Head().mapPos();
        // Calls the game directly, so that the type and the place can be compared before the run
        // moves on.
        player.Game().OnGainBonus(form);
        EXPECT_EQ(player.Head().Type(), form);
        EXPECT_EQ(player.Head().mapPos(), place);
        const float start = player.Distance();
        player.Seconds(4);
        EXPECT_GT(player.Distance(), start + 4);
        EXPECT_EQ(player.Units(), 7);
        // The giant is a single figure for all 7 units, the tsunami has one figure more than its
        // units, and the other forms have one for each unit.
        const std::size_t figures = form == GiantZ ? 1 : form == Tsunami ? 8 : 7;
        EXPECT_EQ(player.Active<BasePlayerObject>().size(), figures);
    };
    // The first round goes straight from one form to the next. The second goes through None each
    // time, so both ways of leaving a form are covered.
    for (const BonusType form : kForms) change(form);
    for (const BonusType form : kForms) {
        change(None);
        change(form);
    }
    change(None);
    // The last change was to None, so a loop still heard here would have been left running by one
    // of the forms.
    EXPECT_THAT(player.Audio().Audible(), testing::Not(testing::Contains(testing::StartsWith("loop_"))));
}

// How often a unit's own death cry, "Death_Zombie_" and its voice number, was heard.
int DeathCries(const FakeAudioOutput& audio) {
    int cries = 0;
    for (const auto& [name, starts] : audio.AllStarts()) {
        // The names of the forms' cries, such as "Death_Zombie_Bonus_Rider", share this prefix, so
        // the next character has to be a digit. The cast is needed because isdigit is undefined
        // for negative char values.
        constexpr std::string_view kCry = "Death_Zombie_";
        if (name.starts_with(kCry) && std::isdigit(static_cast<unsigned char>(name[kCry.size()])))
            cries += starts;
    }
    return cries;
}

// The rows sit on either side of each limit. A plain unit lives at 5.7 behind and is lost at 6.3.
// The giant lives at 2.8, and at 3.2 all three units go at once. A tsunami unit is still there at
// 6.3.
TEST(Forms, EachHasItsOwnLimitBehindTheScreen) {
    struct Limit {
        BonusType form;
        float behind;  // map units behind the horde's place
        int unitsLeft;
        DeathReason reported;
        int cries;
        int riderCries;
    };
    const Limit limits[] = {
        {None, 5.7f, 3, DeathReason::Unknown, 0, 0},     {None, 6.3f, 2, DeathReason::BeBlocked, 1, 0},
        {RiderZ, 6.3f, 2, DeathReason::BeBlocked, 0, 1}, {GiantZ, 2.8f, 3, DeathReason::Unknown, 0, 0},
        {GiantZ, 3.2f, 0, DeathReason::Unknown, 0, 0},   {Tsunami, 6.3f, 3, DeathReason::Unknown, 0, 0},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(fmt::format("{} {}", ToString(limit.form), limit.behind));
        FormPlayer player(limit.form, 0);
        // The giant has one figure to move. The others lose a unit from the end of the list, so
        // that the leader stays where it is.
        BasePlayerObject& unit = limit.form == GiantZ ? player.Head() : *player.Active<ZombieObject>().back();
        // Measured from the horde's own place, not from zero, and the height is left alone so that
        // the unit does not fall or jump.
        unit.SetMapPos({player.Game().stuckWeight() - limit.behind, unit.mapPos().y});
        player.Frames(2);
        EXPECT_EQ(player.Units(), limit.unitsLeft);
        EXPECT_EQ(player.Game().run().statistics.m_lastDeathReason, limit.reported);
        EXPECT_EQ(DeathCries(player.Audio()), limit.cries);
        EXPECT_EQ(player.Audio().Starts("Death_Zombie_Bonus_Rider"), limit.riderCries);
        // Even the giant lost behind the screen has to go without its cry; it is heard when its
        // last life is taken by a bomb.
        EXPECT_EQ(player.Audio().Starts("Death_Zombie_Bonus_Giant_Z"), 0);
    }
}

// Balloons are missing because a tap makes them sink, which a measured rise would report as 0.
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
        // Tries the level just below and the first that should work: 1 and 2 for a first level of
        // 2, or 0 and 1 for RiderZ.
        for (const int level : {firstLevel - 1, firstLevel}) {
            FormPlayer player(form, level);
            // The coin starts 3 ahead of the leader and 1.5 above, where a form without a magnet
            // runs past beneath it.
            player.Game().SpawnWorldObject<DiamondObject>()->SetMapPos(player.Head().mapPos() +
                                                                       Vector2{3, 1.5f});
            player.Seconds(2);
            // The comparison counts as 0 or 1, so exactly one coin is expected at the first level
            // and none below it.
            EXPECT_EQ(player.Game().goldCollected(), level == firstLevel) << ToString(form) << level;
            EXPECT_EQ(player.Audio().Starts("Gold_Magnet"), level == firstLevel);
        }
    }
}

TEST(Forms, AWonCoinRollTurnsAnOncomingCarIntoACoinAndHarmsNobody) {
    for (const BonusType form : {None, Ninja, Dragon, Quarterback, Balloons, RiderZ}) {
        SCOPED_TRACE(ToString(form));
        FormPlayer player(form, 0);
        // Sets the mark in the running game, after the form has settled and before the car is
        // placed.
        player.Game().run().starterItems.marks[ToInt(ConsumeType::CoinCar)] = true;
        player.PlaceAhead<MovingCar>(road::OncomingCar(0));
        player.Seconds(4);
        EXPECT_EQ(player.Game().goldCollected(), 1);
        EXPECT_EQ(player.Units(), 3);
        // A car turned into a coin must not explode as well.
        EXPECT_EQ(player.Audio().Starts("Exp_Car_4"), 0);
    }
}

TEST(Forms, AWonCoinRollTurnsABombIntoACoinAndHarmsNobody) {
    for (const BonusType form : {None, Ninja, Dragon, Quarterback, Balloons, RiderZ}) {
        SCOPED_TRACE(ToString(form));
        // Thirty units can pay for a number of lost rolls, each of which may cost some of them.
        FormPlayer player(form, 0, 30);
        // One roll in five is won.
        player.Game().run().starterItems.marks[ToInt(ConsumeType::CoinsBomb)] = true;
        Watch(kCoinFromHazard);
        int before = 0;
        // Tries again until one roll is won or 10 units or fewer are left. If the loop runs out
        // without a coin, the gold check below fails.
        while (player.Game().goldCollected() == 0 && player.Units() > 10) {
            // Takes the form again for each bomb, so that every roll is met in that form even if
            // the last bomb changed something.
            player.Game().OnGainBonus(form);
            // Counted after the change and just before the bomb, so the last value belongs to the
            // won roll and earlier losses do not matter.
            before = player.Units();
            player.PlaceAhead<BombObject>(road::Bombs(1));
            player.Seconds(2);
        }
        EXPECT_EQ(player.Units(), before);
        EXPECT_EQ(player.Game().goldCollected(), 1);
        // The lost rolls before it must not have added to the quest.
        EXPECT_EQ(Progress(), 1);
    }
}

TEST(Giant, PaysALifeForWhatGetsPastItsFireAndDiesWithTheLast) {
    FormPlayer player(GiantZ, 0, 2);
    LocalStatisticsTracker::Instance()->RequestCollectDataForMission(true);
    // With the flame boxes off, the fire cannot deal with the car before it reaches the giant's
    // body.
    for (GameObject* flame : player.Active<GiantZObject>().front()->m_flameBoundingBox)
        flame->SetActive(false);
    player.PlaceAhead<MovingCar>(road::OncomingCar(0));
    player.Seconds(3);
    EXPECT_EQ(player.Units(), 1);
    const auto& counted = LocalStatisticsTracker::Instance()->sessionData();
    // The one car adds two to the vehicle counter but one to the car counter.
    EXPECT_EQ(counted.flipVehicleTime.Of(GiantZ), 2);
    EXPECT_EQ(counted.flipCarTime.Of(GiantZ), 1);

    // The second unit was paid for the car, so this bomb takes the last one and ends the run.
    player.PlaceAhead<BombObject>(road::Bombs(3));
    player.Seconds(2);
    EXPECT_FALSE(player.Game().IsPlaying());
    EXPECT_EQ(player.Audio().Starts("Death_Zombie_Bonus_Giant_Z"), 1);
}

// Eight pedestrians come at once. Until has to time out, meaning that the giant was not seen above
// 0.05 in four seconds, and all of them are gained: 3 + 8 = 11.
TEST(Giant, KeepsItsFeetOnTheRoadInACrowd) {
    FormPlayer player(GiantZ, 0);
    player.Place(road::Humans(4, 8));
    EXPECT_FALSE(player.Until([&] { return player.Head().mapPos().y > 0.05f; }, 4));
    EXPECT_EQ(player.Units(), 11);
}

// The giant may count beyond 100, since its units have no figures of their own. Turning it back
// into separate units drops what is over: 101 becomes 100.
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
    // The height at this moment serves as the first peak, from which the second jump is measured.
    player.Seconds(0.28f);
    const float firstPeak = player.Head().mapPos().y;
    player.Jump();
    player.Seconds(0.15f);
    // The third tap must do nothing. It comes 0.15 seconds into the second jump, and the height
    // 0.1 seconds later still has to follow the second jump's arc alone.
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
    // The bomb went off while still ahead of the horde, so it was hit by a throw and not by
    // contact.
    EXPECT_GT(bomb.mapPos().x, 1);

    player.PlaceAhead<BombObject>(road::Bombs(5));
    // Waits until a shuriken exists before changing form, or there would be nothing to leave
    // behind.
    ASSERT_TRUE(player.Until(FindObjectOfType<Shuriken_Trigger>, 3));
    player.Become(Tsunami);
    // Goes back to Ninja at once and searches without running more frames, so an old shuriken that
    // came back with the form would be found.
    player.Game().OnGainBonus(Ninja);
    EXPECT_EQ(FindObjectOfType<Shuriken_Trigger>(), nullptr);
}

TEST(Dragon, ClimbsToItsCeilingWhileHeldAndLosesItsTailToABomb) {
    FormPlayer player(Dragon, 0, 10);
    // Kept to show that the bomb costs a unit from the tail while the same leader flies on.
    const BasePlayerObject* const head = &player.Head();
    // The press is not released, so the dragon keeps climbing and then has two seconds to bring
    // every segment to 2.5.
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
    // Gives the head an upward push with no tap before it. Three seconds later it has to be back
    // near the ground.
    player.Head().SetVelocityY(2 * player.Game().GameUnitScaled());
    player.Seconds(3);
    EXPECT_LT(player.Head().mapPos().y, 0.1);
}

// A single tap brings the balloon from 2.5 down to about 1.5, the longer one nearly to the ground.
// Left alone for two seconds, it is back at exactly 2.5.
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
    // The gain is a fixed 2 on top of the plain speed, which is read before the change.
    EXPECT_EQ(player.Game().GetCurrenMoveXSpeed(), plainSpeed + 2);

    player.Jump();
    player.Seconds(1.5f);
    for (ZombieObject* rider : player.Active<ZombieObject>()) {
        // Either riding style is accepted, with or without the moving prefix. The pattern must
        // match the whole name, so a jump animation left playing would fail.
        EXPECT_THAT(std::string(rider->skeletonAnimation()->AnimationName()),
                    testing::MatchesRegex("(Move_)?Rider_[12]"));
    }

    player.Become(None);
    // The speed has to return to exactly the old value, so nothing of the gain stays with the
    // plain horde.
    EXPECT_EQ(player.Game().GetCurrenMoveXSpeed(), plainSpeed);
}

TEST(Rider, ClimbsTheWallOfAHoleAndNotThroughItAtTopSpeed) {
    // Forty flat pieces, a gap of two, then a long stretch one step higher, so the far side of the
    // hole is a wall above the starting level.
    RunPlayer player({.units = 10,
                      .levels = {road::Level(road::Flat(40) + ".." + std::string(100, '1'))},
                      .tunnelsPassed = 7});
    player.PlayAndSettle();
    player.Become(RiderZ);
    // Being low is normal inside the hole, and touching a ground's rectangle may be normal at its
    // surface. Only both together mean that a rider has gone into the wall.
    const auto isInTheGround = [](const ZombieObject* rider) {
        return rider->mapPos().y < -0.5f &&
               std::ranges::any_of(
                   RunPlayer::Active<GroundObject>(),
                   [&](const GroundObject* ground) {
                       return ground->AnchoredRect().Contains(rider->layoutRect().AnchoredPosition());
                   });
    };
    // Without this the test would also pass for riders that cleared the gap and were never near
    // the wall.
    bool fell = false;
    // Looks for a rider in the ground for six seconds and has to time out. The same condition
    // notes on the way whether the leader dropped below -1.
    EXPECT_FALSE(player.Until(
        [&] {
            fell |= player.Head().mapPos().y < -1;
            return std::ranges::any_of(player.Active<ZombieObject>(), isInTheGround);
        },
        6));
    EXPECT_TRUE(fell);
    // The leader ends higher than 1, so it has climbed out and is not just waiting in the hole.
    EXPECT_GT(player.Head().mapPos().y, 1);
}

}  // namespace
}  // namespace gravelark
