// The vocabulary of QuestMgr::SignalAction: which quests each action feeds. The numbers are the ids of
// assets/tables/config_quests.csv, and a handler's parameters are the arguments that its action needs.
#include <algorithm>
#include <cmath>

#include "data/quests/quest_mgr.h"
#include "platform/scene/log.h"

namespace gravelark {
namespace {

using enum QuestOperator;
using Args = std::span<const QuestArg>;
using Flags = std::span<const bool>;
using Text = std::string_view;

// Copies the argument out only when it holds exactly the wanted type. Nothing is converted: an int
// passed for a float parameter is refused, and `value` stays as it was.
template <class Wanted>
bool Take(const QuestArg& arg, Wanted& value) {
    const auto* held = std::get_if<Wanted>(&arg);
    if (held) value = *held;
    return held != nullptr;
}

// A vehicle's kind may also come as its number.
bool Take(const QuestArg& arg, VehicleType& value) {
    int number = 0;
    // The explicit template argument picks the general Take. A plain call would choose this
    // overload again and never end.
    if (!Take(arg, number)) return Take<VehicleType>(arg, value);
    value = static_cast<VehicleType>(number);
    return true;
}

// Unpacks the arguments by position into the handler's parameters and calls it only if each one
// has the right type. Surplus arguments are ignored; too few, or one of the wrong type, drop the
// call silently.
template <class... Params>
void CallIfArgsFit(void (*handler)(Params...), Args args) {
    if (args.size() < sizeof...(Params)) return;
    [&](Params... values) {
        [[maybe_unused]] std::size_t next = 0;
        // The fold runs from left to right and stops at the first mismatch, which keeps argument
        // and parameter positions in step. The size check above keeps the index in range.
        if ((Take(args[next++], values) && ...)) handler(values...);
    }(Params{}...);
}

// Gives a handler with typed parameters the one signature that Action::apply can hold. The handler
// is a template argument, so nothing has to be captured.
template <auto handler>
void With(Args args) {
    CallIfArgsFit(handler, args);
}

// Adds one to a quest that is not of the COMPARE type, where Trigger ignores the number. For a
// COMPARE quest with target 5 the -1 fails the test, and nothing changes.
void Count(int quest) {
    QuestMgr::Trigger(quest, -1, AtLeast);
}

// As Count, but only for a quest whose own bg equals `zone`.
void CountInZone(int quest, int zone) {
    QuestMgr::TriggerAtScene(quest, zone, -1, AtLeast);
}

// Drops the fraction, so 2.9 seconds do not meet a target of 3. The bounds come first because
// casting a float beyond the range of int is undefined; a NaN turns into the lower bound, since
// fmax returns its other operand.
int WholeSeconds(float seconds) {
    constexpr float kLongest = 1e9f;
    return static_cast<int>(std::fmin(std::fmax(seconds, -kLongest), kLongest));
}

template <int quest>
void Counts(Args) {
    Count(quest);
}

// Passes on the action's single int. The plus sign turns the lambda into a function pointer,
// without which CallIfArgsFit could not deduce the parameter types.
template <int quest, QuestOperator comparison>
void Reports(Args args) {
    CallIfArgsFit(+[](int number) { QuestMgr::Trigger(quest, number, comparison); }, args);
}

// One death can feed several quests: being blocked inside a tunnel reports 101 and counts both 202
// and 157.
void AllDeath(DeathReason reason, int tunnel, bool isInTunnel) {
    QuestMgr::Trigger(101, tunnel, Equal);
    if (isInTunnel) Count(202);
    if (reason == DeathReason::BeBlocked) Count(157);
    if (reason == DeathReason::Helicopter) Count(98);
    if (reason == DeathReason::MovingVehicle) Count(75);
}

// Any text other than "quarterback", even an empty one, counts for 19.
void Debomb(Text by) {
    Count(by == "quarterback" ? 16 : 19);
}

void DragonJump(float seconds) {
    QuestMgr::Trigger(13, WholeSeconds(seconds), AtLeast);
}

void EatCivilian(Text eaten, Text form, int zone) {
    Count(2);
    CountInZone(66, zone);
    if (eaten == "car") Count(189);
    if (form == "balloon") Count(205);
}

void EndGame(int second, int number, bool isInTunnel) {
    Count(1);
    // The first pair is tested against the quest's nb02 and the second against its target. With
    // nb02 60 and target 3, second 45 and number 4 pass both tests.
    QuestMgr::Trigger2NB(39, second, AtMost, number, AtLeast);
    if (isInTunnel) Count(202);
}

void ExploreBomb(int zone) {
    CountInZone(88, zone);
}

// The unnamed text is unused but holds its place: arguments are matched by position, so without it
// `zone` would be read from the wrong one.
void FlipVehicle(VehicleType kind, Text, int zone) {
    Count(7);
    CountInZone(135, zone);
    if (kind == VehicleType::BUS) {
        Count(14);
        CountInZone(126, zone);
    }
    if (kind == VehicleType::TANK) Count(34);
    if (kind == VehicleType::AIR_PLANE) Count(191);
    if (kind == VehicleType::DUST_BIN) Count(192);
}

void GoldTouch(Text touched) {
    Count(207);
    if (touched == "bomb") Count(77);
    if (touched == "vehicle") Count(94);
}

void Jump(float seconds, bool isLong) {
    QuestMgr::Trigger(6, WholeSeconds(seconds), AtLeast);
    Count(190);
    if (!isLong) Count(15);
}

void JumpInHole(int unitsInHole, int zone) {
    QuestMgr::TriggerAtScene(103, zone, unitsInHole, AtLeast);
    CountInZone(201, zone);
}

void LazeDestroy(Text destroyed) {
    Count(32);
    Count(217);
    if (destroyed == "vehicle") Count(206);
}

// The pack size matters for DoubleZombies alone, and must be exactly 3.
void BuyConsumable(int slot, int packSize) {
    if (slot == ToInt(ConsumeType::DoubleZombies) && packSize == 3) Count(124);
    if (slot == ToInt(ConsumeType::PackOfCivilians)) Count(209);
}

// In the paired quests nb02 limits the units and the target names the exact tunnel. Quest 91 with
// nb02 10 and target 4 passes with mostUnits 8 in tunnel 4, but not in tunnel 5.
void ReachTunnel(int tunnel, int mostUnits, int units) {
    QuestMgr::Trigger(70, tunnel, Equal);
    QuestMgr::Trigger2NB(91, mostUnits, AtMost, tunnel, Equal);
    QuestMgr::Trigger2NB(120, units, Equal, tunnel, Equal);
    QuestMgr::Trigger2NB(159, units, AtLeast, tunnel, Equal);
}

void SkipBomb(Text form) {
    if (form == ToString(BonusType::Quarterback)) Count(40);
    if (form == ToString(BonusType::GoldZ)) Count(106);
}

void SkipPedestrian(int spawnId, int units, int zone) {
    Count(198);
    if (spawnId == 0) Count(12);
    QuestMgr::Trigger(81, units, AtLeast);
    CountInZone(69, zone);
}

void TsunamiDestroy(Text destroyed) {
    Count(187);
    if (destroyed == "vehicle") Count(208);
}

// Expects one flag per ConsumeType, indexed by its number. Choosing just CoinsBomb and CoinCar
// counts 27 and 96 and reports 2 to quest 128.
void UseConsume(Flags chosen) {
    constexpr std::size_t kSlots = ToInt(ConsumeType::Count);
    // A shorter span would be read past its end by the lookups below.
    if (chosen.size() < kSlots) return;
    const auto uses = [chosen](ConsumeType item) { return chosen[ToInt(item)]; };
    if (uses(ConsumeType::CoinsBomb)) Count(27);
    if (uses(ConsumeType::DoubleZombies)) Count(54);
    if (uses(ConsumeType::PackOfCivilians)) Count(152);
    if (uses(ConsumeType::PackOfCivilians) && uses(ConsumeType::DoubleZombies)) Count(85);
    if (uses(ConsumeType::CoinsBomb) && uses(ConsumeType::CoinCar)) Count(96);
    QuestMgr::Trigger(128, static_cast<int>(std::ranges::count(chosen.first(kSlots), true)), AtLeast);
}

struct Action {
    std::string_view name;
    void (*apply)(Args);
};

// Names must match the callers' spelling exactly, and a new row goes in its sorted place. Several
// actions may feed one quest, as the three rows with 158 do.
constexpr Action kActions[] = {
    {"all_death", With<AllDeath>},
    {"all_in_hole", Reports<90, Equal>},
    {"balloon_ground", Counts<46>},
    {"bomb_coin", Counts<158>},
    {"bus_coin", Counts<158>},
    {"collect_bonus", Counts<4>},
    {"collect_coin", Counts<11>},
    {"cut_object", Counts<71>},
    {"debomb", With<Debomb>},
    {"dragon_jump", With<DragonJump>},
    {"dragon_length", Reports<115, AtLeast>},
    {"dragon_strike", Counts<82>},
    {"eat_civilian", With<EatCivilian>},
    {"end_game", With<EndGame>},
    {"explore_bomb", With<ExploreBomb>},
    {"flip_first_car", Reports<57, AtLeast>},
    {"flip_vehicle", With<FlipVehicle>},
    {"game_bonus", Reports<17, AtLeast>},
    {"game_brain", Reports<31, AtLeast>},
    {"game_coin", Reports<47, AtLeast>},
    {"game_dustbin", Reports<193, AtLeast>},
    {"game_jump", Reports<84, AtLeast>},
    {"gianz_jump", Counts<149>},
    {"goldz_tough", With<GoldTouch>},
    {"horde_pedestrian", Reports<5, AtLeast>},
    {"jump", With<Jump>},
    {"jump_in_hole", With<JumpInHole>},
    {"land_on_bus", Counts<121>},
    {"land_on_car", Counts<3>},
    {"land_on_moving_car", Counts<62>},
    {"laze_destroy", With<LazeDestroy>},
    {"market_buy", Counts<9>},
    {"market_buy_comsume", With<BuyConsumable>},
    {"ninja_destroy", Counts<188>},
    {"ninja_x2jump", Counts<26>},
    {"none_zombie_die", Reports<78, Equal>},
    {"own_pack_civilians", Reports<171, Equal>},
    {"perfect_coin", Counts<68>},
    {"reach_tunnel", With<ReachTunnel>},
    {"skip_bomb", With<SkipBomb>},
    {"skip_mission", Counts<65>},
    {"skip_pedestrian", With<SkipPedestrian>},
    {"tank_coin", Counts<119>},
    {"through_tunnel", Reports<199, AtLeast>},
    {"tsunami_destroy", With<TsunamiDestroy>},
    {"tunnel_dustbin", Reports<194, AtLeast>},
    {"tunnel_short_jump", Reports<74, AtLeast>},
    {"ufo_clone", Counts<37>},
    {"upgrade_giantz_n_play", Counts<96>},
    {"upgrade_goldz_n_play", Counts<136>},
    {"use_consume", With<UseConsume>},
    {"vehicle_coin", Counts<158>},
};
// Equal neighbours pass this check, but the search finds the first of them only, so a name must
// not be repeated.
static_assert(std::ranges::is_sorted(kActions, {}, &Action::name), "actions are found by binary search");

}  // namespace

// Finds the action by name and runs its handler before returning. The argument list lives only for
// this call, so a handler must not keep a text or span from it.
void QuestMgr::SignalAction(std::string_view actionName, std::initializer_list<QuestArg> list) {
    const Action* action = std::ranges::lower_bound(kActions, actionName, {}, &Action::name);
    // lower_bound gives the first name not below the one sought, so a miss can land on a
    // neighbour: "jumps" lands on "land_on_bus". The end is tested first because it must not be
    // dereferenced.
    if (action == std::end(kActions) || action->name != actionName) {
        return Log::Warning("Wrong quest action {0}", actionName);
    }
    action->apply(list);
}

}  // namespace gravelark
