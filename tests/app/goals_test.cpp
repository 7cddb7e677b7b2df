// Every quest and daily mission of the packed table is finished, at its hardest, by doing what its text says.
#include <gtest/gtest.h>

#include <set>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/meta/mission_store.h"
#include "run/core/run.h"
#include "support/game/app_player.h"
#include "support/game/bot.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

using enum BonusType;
using namespace road;

// Plays each goal out as a real run on a purpose-built road. A Deed describes one repeatable
// action, OptionsFor turns it into the run's starting conditions, and PlayARound performs it once.
// The quest test puts a deed's quests into the profile's active slots, repeats rounds until they
// are done or the limit is hit, and finally checks the covered ids against the packed table. The
// mission test keeps one shared list, from which each form's run strikes what it has finished;
// whatever is left fails.
constexpr int kBestLevel = kUpgradesPerForm - 1;
// Bounds the loops, so that a goal whose count stops growing ends in a failed expectation and not
// in an endless test. The mission test allows twice as many rounds, 120.
constexpr int kMostRounds = 60;

// Something that a player can do over and over. At most three quests, as there are three slots.
struct Deed {
    std::vector<int> quests;
    int units = 1;
    BonusType form = None;
    // Read only when a form is set, since OptionsFor buys no level for None. Levels count from
    // zero.
    int level = kBestLevel;
    // Placed anew in each round, before the first touch.
    std::vector<PlacementObjectInfo> meet;
    // Seconds for which the screen is touched, in turn, once the things are on the road.
    std::vector<float> touches;
    float roundSeconds = 2;
    // The length of the road between two tunnels.
    int columns = 1000;
    // Runs once, before the rounds, in place of PlayAndSettle, so it has to start the run itself.
    std::function<void(RunPlayer&)> first;
};

void SpendTwoItems(RunPlayer& player) {
    // Each item is put in stock with a count of 1 just before its use, and both are used before
    // Play.
    for (const ConsumeType item : {ConsumeType::DoubleZombies, ConsumeType::CoinsBomb}) {
        GameData().consumeObjects()[ToInt(item)] = 1;
        player.Game().OnUseComsumeObject(ToInt(item));
    }
    player.Play();
}

void FlipThreeAndPassOne(RunPlayer& player) {
    player.PlayAndSettle();
    // The bins come one at a time, three seconds apart, without any touch. The bot then takes over
    // for the tank.
    for (int bin = 0; bin < 3; ++bin) {
        player.Place(Vehicle(2, kBin));
        player.Seconds(3);
    }
    player.Place(Vehicle(4, kTank));
    Bot(player).PlayFor(8);
}

void PassATunnel(RunPlayer& player) {
    player.Play();
    // The deed that uses this has a road of 20 columns, so the first tunnel comes soon. The car of
    // its rounds is placed after this wait, and so after the tunnel.
    EXPECT_TRUE(player.Until([&] { return player.Game().realTunnelIdx() == 1; }));
}

void FallAndBeRevived(RunPlayer& player) {
    player.PlayAndSettle();
    // Nothing touches the screen here, so the horde runs into the car.
    player.Place(OncomingCar(0));
    // A failed assertion leaves just this helper: no revival is asked for, and the caller carries
    // on.
    ASSERT_TRUE(player.Until([&] { return !player.Game().IsPlaying(); }));
    player.Game().OnReborn(-1, false);
}

// Quests share a row when the same action advances them all. The first row, for instance, gives a
// touch of 0 seconds, four frames and 0.8 seconds of running, up to 60 times, for quests 190, 15
// and 84. Rows with 20 columns meet tunnels often, while the default of 1000 keeps them far apart.
std::vector<Deed> Deeds() {
    return {
        {.quests = {190, 15, 84}, .touches = {0}, .roundSeconds = 0.8f},
        {.quests = {74}, .touches = {0}, .roundSeconds = 0.8f, .columns = 20},
        {.quests = {192, 193, 194}, .units = 2, .meet = {Vehicle(2, kBin)}},
        {.quests = {68}, .meet = {Coins(2)}},
        {.quests = {5}, .meet = {Humans(2, 3)}},
        {.quests = {3}, .meet = {Vehicle(1, kCar)}, .touches = {0.2f}},
        {.quests = {121}, .meet = {Vehicle(2, kBus)}, .touches = {0.5f}},
        {.quests = {34}, .units = 12, .meet = {Vehicle(2, kTank)}},
        {.quests = {57}, .units = 2, .first = FlipThreeAndPassOne},
        {.quests = {12, 198, 81}, .units = 12, .meet = {Humans(2)}, .touches = {0.5f}},
        {.quests = {62}, .units = 3, .meet = {OncomingCar(-6)}, .touches = {0.3f}},
        {.quests = {75, 37}, .first = FallAndBeRevived},
        {.quests = {70, 159, 78}, .units = 10, .columns = 20},
        {.quests = {91}, .columns = 20},
        {.quests = {101}, .meet = {OncomingCar(-6)}, .columns = 20, .first = PassATunnel},
        {.quests = {54, 27, 128}, .first = SpendTwoItems},
        {.quests = {26}, .form = Ninja, .level = 0, .touches = {0.1f, 0.1f}},
        {.quests = {19, 71}, .form = Ninja, .level = 1, .meet = {Bombs(4, 2)}},
        {.quests = {188}, .form = Ninja, .level = 2, .meet = {Vehicle(2, kCar)}},
        {.quests = {149, 96}, .form = GiantZ, .level = 0, .touches = {0}},
        {.quests = {32, 206}, .form = GiantZ, .level = 0, .meet = {Vehicle(4, kCar)}},
        {.quests = {187, 208}, .form = Tsunami, .level = 0, .meet = {Vehicle(3, kCar)}},
        {.quests = {115}, .form = Dragon, .level = 0, .meet = {Humans(2, 3)}},
        {.quests = {13}, .form = Dragon, .level = 0, .touches = {4}},
        {.quests = {82}, .units = 3, .form = Dragon, .level = 1, .meet = {Bombs(2, 2)}},
        {.quests = {77, 158, 136}, .form = GoldZ, .level = 0, .meet = {Bombs(2, 2)}},
        {.quests = {94, 119}, .form = GoldZ, .level = 0, .meet = {Vehicle(2, kTank)}},
        {.quests = {205}, .form = Balloons, .level = 0, .meet = {Humans(2, 3)}, .touches = {0.1f}},
        {.quests = {40}, .form = Quarterback, .level = 0, .meet = {Bombs(2)}},
    };
}

void PlayARound(RunPlayer& player, const Deed& deed) {
    // A form that has ended since the last round is taken on again; one that still holds is left
    // alone.
    if (player.Game().currentBonusType() != deed.form) player.Become(deed.form);
    for (const PlacementObjectInfo& thing : deed.meet) player.Place(thing);
    for (const float seconds : deed.touches) {
        player.Jump(seconds);
        // The frames part one touch from the next, so that {0.1f, 0.1f} is two presses and not one
        // long one.
        player.Frames(4);
    }
    player.Seconds(deed.roundSeconds);
}

// The profile callback holds its own copy of the deed, as it may be called after the reference
// passed in has ended.
RunOptions OptionsFor(const Deed& deed) {
    return {.units = deed.units, .levels = {Level(Flat(deed.columns))}, .profile = [deed](UserData& data) {
                if (deed.form != None) BuyBonusLevel(data, deed.form, deed.level);
            }};
}

QuestDetail Hardest(int id) {
    const QuestInfo& row = *DataConfigMrg::Instance()->FindQuestById(id);
    // Level 0 supplies the other fields; the two targets are then raised to the maximum of the
    // row.
    QuestDetail quest = QuestMgr::GenerateDetailQuest(row, 0);
    quest.maxProcess = row.Nb01Max;
    quest.nb02 = row.Nb02Max;
    return quest;
}

TEST(Goals, EveryQuestCanBeFinished) {
    constexpr int kBuySomething = 9;  // Shop.AQuestHatIsWonWithItsGroupAndOutlastsIt
    std::set<int> covered{kBuySomething};
    for (const Deed& deed : Deeds()) {
        RunPlayer player(OptionsFor(deed));
        auto& slots = GameData().activeQuests();
        // Clears the quests that the profile came with, so that the check after the run concerns
        // this deed's alone.
        slots = {};
        // Writes one slot per id without a bounds check, which is why a deed may not list more
        // quests than there are slots.
        std::ranges::transform(deed.quests, slots.begin(), Hardest);
        // An empty slot counts as done. A deed with one quest leaves the others empty.
        const auto done = [](const std::optional<QuestDetail>& quest) { return !quest || quest->IsDone(); };

        deed.first ? deed.first(player) : player.PlayAndSettle();
        for (int round = 0; round < kMostRounds && player.Game().IsPlaying(); ++round) {
            // Once all are done, the remaining rounds pass without playing.
            if (!std::ranges::all_of(slots, done)) PlayARound(player, deed);
        }
        // The run is left before the quests are judged, so progress that is booked on leaving
        // counts too.
        player.Game().Exit();
        // The message is built only on failure, and an empty slot cannot fail, so the empty
        // optional is not dereferenced.
        for (const auto& quest : slots)
            EXPECT_TRUE(done(quest)) << *QuestMgr::QuestText(*quest) << ": " << quest->process;
        covered.insert(deed.quests.begin(), deed.quests.end());
    }
    HeadlessPlayer player;
    // A row added to the table without a deed fails here with its text. Rows of group 0 are
    // exempt.
    for (const QuestInfo& row : DataConfigMrg::Instance()->questConfigs())
        EXPECT_TRUE(row.IdGroup == 0 || covered.contains(row.Id)) << row.FormatText;
}

TEST(Goals, EveryDailyMissionOfTheRoadCanBeFinished) {
    std::vector<Mission> missions;
    {
        // The missions are copied out, and this player ends with the block, before the first
        // RunPlayer is made.
        AppPlayer player;
        player.ReachMenu();
        missions = MissionConfig::instance()->missions;
    }
    // The LIMIT missions are done in the shop.
    std::erase_if(missions, [](const Mission& each) {
        return each.slot < 0 || each.typeMission == TypeMission::LIMIT;
    });
    // With no missions left after the filter, the rest would pass without testing anything.
    ASSERT_FALSE(missions.empty());

    const PlacementObjectInfo things[] = {Humans(2, 2),      Vehicle(3, kCar), Vehicle(3, kBus),
                                          Vehicle(3, kTank), Bombs(3, 2),      Pickup(2, None)};
    for (const BonusType form :
         {None, Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ}) {
        Deed deed{.units = 14, .form = form, .level = 0, .roundSeconds = 1.5f};
        if (form == Balloons) deed.touches = {0.1f};
        RunPlayer player(OptionsFor(deed));
        LocalStatisticsTracker& tracker = *LocalStatisticsTracker::Instance();
        tracker.RequestCollectDataForMission(true);
        const auto done = [&](const Mission& mission) {
            // The two records may differ, so the further one counts.
            const int progress = std::max(tracker.sessionData().Progress(mission.Id),
                                          tracker.trackingData().dialyMissionData.Progress(mission.Id));
            // The goal is one below Nb01Max but at least Nb01Min: a range of 5 to 20 asks for 19,
            // and a range of 5 to 5 asks for 5.
            return mission.bonus == ToInt(form) && progress >= std::max(mission.Nb01Max - 1, mission.Nb01Min);
        };
        const auto open = [&](const Mission& mission) { return mission.bonus == ToInt(form); };

        player.PlayAndSettle();
        // A form without open missions plays no round at all.
        for (int round = 0; round < 2 * kMostRounds && std::ranges::any_of(missions, open); ++round) {
            // The six things take turns: round 7 gives index 1, the car. For a form other than
            // None, one round in six is the skipped pickup, which still uses up its round.
            deed.meet = {things[round % std::size(things)], Coins(1)};
            // A pickup of no form counts as taken, and leaves the plain horde as it is.
            if (deed.meet[0].ObjectType == ObjectType::Bonus && form != None) continue;
            PlayARound(player, deed);
            std::erase_if(missions, done);
        }
    }
    for (const Mission& mission : missions) ADD_FAILURE() << mission.FormatText;
}

}  // namespace
}  // namespace gravelark
