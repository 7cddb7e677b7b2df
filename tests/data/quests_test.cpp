/*
 * Checks which quests an action moves and by how much, and how quests are dealt from their table.
 * Moved tries an action on each id in turn and returns those that made progress, so the tests
 * notice a quest that moves wrongly as well as one that fails to move. The later tests turn to
 * dealing, first with a small table put in place of the packed one, then over the packed rows
 * themselves. The set of comparing quests links the two halves: Moved builds its quests by it, and
 * the last test holds it against the table.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "platform/scene/resources.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

// Inclusive. A quest with a higher id would never be tried by Moved, so this has to grow with the
// table.
constexpr int kLastQuestId = 220;
// Every quest of the cases below has this target, second number and zone.
constexpr int kTarget = 4, kSecond = 20, kZone = 3;

// These report a value that is measured against the target, while the others add up. The packed
// table is checked against this list, so a quest that changes its kind must be changed in both
// places.
const std::set<int> kComparingQuests{5,  6,  13,  17,  31,  39,  47,  57,  70,  74,  78,  81, 84,
                                     90, 91, 101, 103, 115, 120, 128, 159, 171, 193, 194, 199};

// Signals the action to every quest there could be, and gives the progress of those that moved.
std::map<int, int> Moved(std::string_view action, std::initializer_list<QuestArg> args) {
    std::map<int, int> moved;
    for (int id = 0; id <= kLastQuestId; ++id) {
        const auto kind = kComparingQuests.contains(id) ? QuestTypeValue::COMPARE : QuestTypeValue::ADD;
        // Built anew for each id, so progress starts from 0 and nothing carries over. The quest
        // sits in the middle with empty slots on both sides, which SignalAction has to cope with.
        // The values are positional and depend on the order of QuestDetail's members.
        GameData().activeQuests() = {{}, QuestDetail{id, 0, 0, kTarget, kSecond, kZone, kind}, {}};
        QuestMgr::SignalAction(action, args);
        // No progress counts as not moved, so an action that reports 0 can't be told from one that
        // is ignored.
        if (const int progress = GameData().activeQuests()[1]->process) moved[id] = progress;
    }
    return moved;
}

// The whole map is compared each time, so besides the expected quest no other id may move.
TEST(Quests, PlainActionsCountOrReportForOneQuest) {
    HeadlessPlayer player;
    const std::map<std::string_view, int> counting{{"balloon_ground", 46},
                                                   {"bomb_coin", 158},
                                                   {"bus_coin", 158},
                                                   {"collect_bonus", 4},
                                                   {"collect_coin", 11},
                                                   {"cut_object", 71},
                                                   {"dragon_strike", 82},
                                                   {"gianz_jump", 149},
                                                   {"land_on_bus", 121},
                                                   {"land_on_car", 3},
                                                   {"land_on_moving_car", 62},
                                                   {"market_buy", 9},
                                                   {"ninja_destroy", 188},
                                                   {"ninja_x2jump", 26},
                                                   {"perfect_coin", 68},
                                                   {"skip_mission", 65},
                                                   {"tank_coin", 119},
                                                   {"ufo_clone", 37},
                                                   {"upgrade_giantz_n_play", 96},
                                                   {"upgrade_goldz_n_play", 136},
                                                   {"vehicle_coin", 158}};
    // Measured against the target of 4: a report of 3 leaves the quest alone, and 5 is stored as
    // 5, not counted as 1.
    const std::map<std::string_view, int> atLeast{
        {"dragon_length", 115},  {"flip_first_car", 57},  {"game_bonus", 17},       {"game_brain", 31},
        {"game_coin", 47},       {"game_dustbin", 193},   {"game_jump", 84},        {"horde_pedestrian", 5},
        {"through_tunnel", 199}, {"tunnel_dustbin", 194}, {"tunnel_short_jump", 74}};
    // Here going past the target doesn't count: 4 is stored, while 5 moves nothing.
    const std::map<std::string_view, int> exactly{
        {"all_in_hole", 90}, {"none_zombie_die", 78}, {"own_pack_civilians", 171}};

    using Progress = std::map<int, int>;
    for (const auto& [action, id] : counting) EXPECT_EQ(Moved(action, {}), (Progress{{id, 1}})) << action;
    for (const auto& [action, id] : atLeast) {
        EXPECT_EQ(Moved(action, {3}), Progress()) << action;
        EXPECT_EQ(Moved(action, {5}), (Progress{{id, 5}})) << action;
    }
    for (const auto& [action, id] : exactly) {
        EXPECT_EQ(Moved(action, {4}), (Progress{{id, 4}})) << action;
        EXPECT_EQ(Moved(action, {5}), Progress()) << action;
    }
}

TEST(Quests, ArgumentsChooseTheQuests) {
    HeadlessPlayer player;
    // Static, because the cases hold only spans onto these flags.
    static constexpr bool kFirstTwo[] = {true, true, false, false, false};
    static constexpr bool kLastFour[] = {false, true, true, true, true};
    // Keep this an aggregate that is initialised in place. args only points to its values, which
    // live as long as the array of cases; building the cases in a std::vector from a braced list
    // would leave args pointing at values already gone.
    struct Case {
        std::string_view action;
        std::initializer_list<QuestArg> args;
        std::set<int> moved;
    };
    // Most cases come in groups that differ in one condition. With reach_tunnel the first number
    // must be 4, as 5 moves nothing; then 91 moves at 20 and 19 but not beyond, 159 at 20 and
    // above but not at 19, and 120 only at 20. A zone of 1 instead of kZone drops the quests tied
    // to a zone, as with explore_bomb. Names are matched by case: skip_bomb knows "Quarterback"
    // but not "quarterback".
    const Case cases[] = {
        {"all_death", {DeathReason::BeBlocked, 4, true}, {101, 202, 157}},
        {"all_death", {DeathReason::Helicopter, 5, false}, {98}},
        {"all_death", {DeathReason::MovingVehicle, 3, false}, {75}},
        {"debomb", {"quarterback"}, {16}},
        {"debomb", {"ninja"}, {19}},
        {"dragon_jump", {4.2f}, {13}},
        {"eat_civilian", {"car", "balloon", kZone}, {2, 66, 189, 205}},
        {"eat_civilian", {"human", "zombie", 1}, {2}},
        {"end_game", {20, 4, true}, {1, 39, 202}},
        {"end_game", {21, 4, false}, {1}},
        {"explore_bomb", {kZone}, {88}},
        {"explore_bomb", {1}, {}},
        {"flip_vehicle", {VehicleType::CAR, "", kZone}, {7, 135}},
        {"flip_vehicle", {VehicleType::BUS, "", kZone}, {7, 135, 14, 126}},
        {"flip_vehicle", {3, "", 1}, {7, 34}},
        {"flip_vehicle", {VehicleType::AIR_PLANE, "", 1}, {7, 191}},
        {"flip_vehicle", {VehicleType::DUST_BIN, "", 1}, {7, 192}},
        {"goldz_tough", {"bomb"}, {207, 77}},
        {"goldz_tough", {"vehicle"}, {207, 94}},
        {"jump", {3.9f, false}, {190, 15}},
        {"jump", {4.f, true}, {6, 190}},
        {"jump_in_hole", {4, kZone}, {103, 201}},
        {"jump_in_hole", {4, 1}, {}},
        {"laze_destroy", {"vehicle"}, {32, 217, 206}},
        {"laze_destroy", {"bomb"}, {32, 217}},
        {"market_buy_comsume", {1, 3}, {124}},
        {"market_buy_comsume", {1, 1}, {}},
        {"market_buy_comsume", {0, 1}, {209}},
        {"reach_tunnel", {4, 20, 20}, {70, 91, 120, 159}},
        {"reach_tunnel", {4, 25, 21}, {70, 159}},
        {"reach_tunnel", {4, 19, 19}, {70, 91}},
        {"reach_tunnel", {5, 20, 20}, {}},
        {"skip_bomb", {"Quarterback"}, {40}},
        {"skip_bomb", {"GoldZ"}, {106}},
        {"skip_bomb", {"quarterback"}, {}},
        {"skip_pedestrian", {0, 4, kZone}, {198, 12, 81, 69}},
        {"skip_pedestrian", {1, 3, 1}, {198}},
        {"tsunami_destroy", {"vehicle"}, {187, 208}},
        {"tsunami_destroy", {"bomb"}, {187}},
        {"use_consume", {std::span<const bool>(kFirstTwo)}, {54, 152, 85}},
        {"use_consume", {std::span<const bool>(kLastFour)}, {27, 54, 96, 128}},
        // Arguments that are missing or of another type.
        {"use_consume", {std::span<const bool>(kFirstTwo, 2)}, {}},
        {"jump", {4.f}, {}},
        {"jump", {4, true}, {}},
    };
    for (const Case& each : cases) {
        std::set<int> moved;
        // Only the ids are kept here, not the amounts.
        for (const auto& [id, progress] : Moved(each.action, each.args)) moved.insert(id);
        EXPECT_EQ(moved, each.moved) << each.action << ", case " << &each - cases;
    }

    // An unknown action is reported instead of ignored. As the list must hold this one entry, it
    // also shows that none of the cases above raised a problem, not even those with wrong
    // arguments.
    QuestMgr::SignalAction("dance");
    EXPECT_EQ(player.Problems(), std::vector<std::string>{"Wrong quest action dance"});
}

TEST(Quests, AnEmptySlotDealsAWholeGroup) {
    HeadlessPlayer player;
    // Put in place before anything here reads the tables. Group 1 has four rows for three slots,
    // and MISSION_11 belongs to group 0.
    Resources::Current().OverrideText(
        "tables/config_quests.csv",
        "Id,Status,IdGroup,PotionRequire,Nb01Min,Nb01Max,RanBg\n"
        "MISSION_7,1,1,0,5,6,1\nMISSION_8,1,1,9\nMISSION_9,1,1,-1\nMISSION_10,1,1,0\n"
        "MISSION_11,1,0,-1");
    std::set<int> targets, zones;
    // The draws are random, hence the repeats: if the five zones are equally likely, 60 deals miss
    // one of them less than once in 100,000 runs.
    for (int deal = 0; deal < 60; ++deal) {
        auto& quests = GameData().activeQuests();
        // One filled slot and two empty ones. The deal replaces quest 1 too, so it covers the
        // whole group and doesn't just fill the gaps. The group's first three rows come in table
        // order, whatever their PotionRequire.
        quests = {QuestDetail{.id = 1}, {}, {}};
        LocalPlayerProfile::Instance()->GenerateQuest();
        ASSERT_EQ((std::vector{quests[0]->id, quests[1].value().id, quests[2].value().id}),
                  (std::vector{7, 8, 9}));
        targets.insert(quests[0]->maxProcess);
        zones.insert(quests[0]->bg);
    }
    // Both ends of the range 5 to 6 are drawn.
    EXPECT_EQ(targets, (std::set{5, 6}));
    // Zone 0 is never drawn, though the packed config has six zones, 0 to 5.
    EXPECT_EQ(zones, (std::set{1, 2, 3, 4, 5}));
}

TEST(Quests, ThePackedGroupsAreWholeAndOfTheRightKinds) {
    HeadlessPlayer player;
    std::map<int, int> groupSizes;
    std::set<int> ids;
    for (const QuestInfo& row : DataConfigMrg::Instance()->questConfigs()) {
        // The insert fails on an id seen before, which exposes duplicates.
        EXPECT_TRUE(ids.insert(row.Id).second) << row.Id;
        // Both sides must agree: a row is outside the groups exactly when it asks for -1. Reading
        // a table doesn't enforce this, as the small table above has a -1 inside group 1.
        EXPECT_EQ(row.IdGroup == 0, row.PotionRequire == -1) << row.Id;
        if (row.IdGroup == 0) continue;
        ++groupSizes[row.IdGroup];
        EXPECT_EQ(row.QuestTypeValue == QuestTypeValue::COMPARE, kComparingQuests.contains(row.Id)) << row.Id;
        // A leftover % would mean a placeholder in the text that the generated quest didn't fill.
        EXPECT_EQ(QuestMgr::QuestText(QuestMgr::GenerateDetailQuest(row, 0))->find('%'), std::string::npos);
    }
    EXPECT_GE(groupSizes.size(), 15);
    // The map runs in ascending order, so counting along proves that the groups are numbered from
    // 1 without a gap. Each needs three rows, one for each slot of a deal.
    for (int expected = 1; const auto& [group, size] : groupSizes) {
        EXPECT_EQ(group, expected++);
        EXPECT_EQ(size, 3) << group;
    }
}

}  // namespace
}  // namespace gravelark
