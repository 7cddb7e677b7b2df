/*
 * Counts actions by the form that performed them and answers mission ids from those counts. The
 * shared TriggerActionByActor raises one counter for an action; the day's version handles the shop
 * actions first and hands the rest down to it. Each Progress method tries the ids of overall
 * totals in a switch and then searches a table of ids tied to one form. The day's counters also
 * remember their date, and clearing them saves the statistics through the tracker.
 */
#include "data/statistics/mission_counters.h"

#include <array>
#include <numeric>

#include "data/checked.h"
#include "data/statistics/id_quest.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/device/wall_clock.h"

namespace gravelark::statistics {
namespace {

using enum idQuest;

// A mission that has not been begun gives 0, so an unknown id needs a different answer.
constexpr int kNotMine = -1;

// The four missions that there are about one form.
struct FormMissions {
    BonusType form;
    idQuest bombs, vehicles, humans, coins;
};

// Forms and ids are paired by row, not by name: Des_Bomb_Dragon reads the bombs of GiantZ, while
// BonusType::Dragon goes with the Ghost ids.
constexpr FormMissions kDayMissions[] = {
    {BonusType::Tsunami, Des_Bomb_Tor, Des_Vehile_Tor, Eat_Human_Tor, Col_Coin_Tor},
    {BonusType::Ninja, Des_Bomb_Ninja, Des_Vehile_Ninja, Eat_Human_Ninja, Col_Coin_Ninja},
    {BonusType::GiantZ, Des_Bomb_Dragon, Des_Vehile_Dragon, Eat_Human_Dragon, Col_Coin_Dragon},
    {BonusType::Dragon, Des_Bomb_Ghost, Des_Vehile_Ghost, Eat_Human_Ghost, Col_Coin_Ghost},
    {BonusType::Quarterback, Des_Bomb_King, Des_Vehile_King, Eat_Human_King, Col_Coin_Kingr},
    {BonusType::Balloons, Des_Bomb_Balloon, Des_Vehile_Balloon, Eat_Human_Balloon, Col_Coin_Balloon},
    {BonusType::GoldZ, Des_Bomb_Midas, Des_Vehile_Midas, Eat_Human_Midas, Col_Coin_Midas},
    {BonusType::RiderZ, Des_Bomb_Rider, Des_Vehile_Rider, Eat_Human_Rider, Col_Coin_Rider},
};

// The run's ids of each kind are consecutive, in the same order of forms.
constexpr auto kRunMissions = [] {
    // Starts from the day's table to take over its forms and their order. Moving or inserting a
    // row there therefore shifts the run's ids as well.
    auto missions = std::to_array(kDayMissions);
    for (int i = 0; FormMissions & entry : missions) {
        // The capture runs once per row, so all four ids of a row get the same offset: the Ninja
        // row has n = 1 and its bomb id is Des_Bomb_Tor_1_Game + 1.
        const auto nth = [n = i++](idQuest first) { return static_cast<idQuest>(ToInt(first) + n); };
        entry = {entry.form, nth(Des_Bomb_Tor_1_Game), nth(Des_Vehile_Tor_1_Game), nth(Eat_Human_Tor_1_Game),
                 nth(Col_Coin_Tor_1_Game)};
    }
    return missions;
}();

// Finds the row and column that hold the id; the row gives the form and the column the counter.
// Vehicles have no single list, so FlipsOf adds up the four kinds.
int FormProgress(const PlayCounters& counters, const auto& missions, idQuest id) {
    for (const FormMissions& entry : missions) {
        if (id == entry.bombs) return counters.destroyBom.Of(entry.form);
        if (id == entry.vehicles) return counters.FlipsOf(entry.form);
        if (id == entry.humans) return counters.eatHumanTime.Of(entry.form);
        if (id == entry.coins) return counters.collectCoinTime.Of(entry.form);
    }
    return kNotMine;
}

int Sum(auto... counts) {
    // Each count is widened before the addition, since two counts of 2,000,000,000 already exceed
    // what an int holds.
    return Saturate((std::int64_t{counts} + ...));
}

}  // namespace

void PerForm::Raise(BonusType form) {
    // A form without a slot is not counted, and the list does not grow for it.
    if (int* count = form < BonusType::Count ? ElementAt(*this, ToInt(form)) : nullptr) Increase(*count);
}

int PerForm::Of(BonusType form) const {
    return ValueAt(*this, ToInt(form));
}

int PerForm::Total() const {
    // The shorter of the list and the number of forms sets the end, so a list {4, 0, 2} is read
    // only to its third entry and gives 6. The 64-bit start value makes the whole sum run in 64
    // bits.
    return Saturate(
        std::accumulate(begin(), begin() + std::min<std::ptrdiff_t>(size(), kFormCount), std::int64_t{0}));
}

int PlayCounters::TotalFlipVehiclesInDay() const {
    // The car total already contains the dust bins, so adding them here would count them twice: 3
    // bins, 2 cars, 1 bus and 1 tank make 5 + 1 + 1 = 7.
    return Sum(TotalFlipCarsInDay(), TotalBusGetInDay(), TotalTankGetInDay());
}

int PlayCounters::TotalFlipCarsInDay() const {
    return Sum(TotalDustBinGetInDay(), TotalCarGetInDay());
}

int PlayCounters::FlipsOf(BonusType form) const {
    return Sum(flipVehicleTime.Of(form), flipCarTime.Of(form), flipBusTime.Of(form), flipTankTime.Of(form));
}

void PlayCounters::TriggerActionByActor(COLLECT_ACTION action, BonusType actor) {
    using enum COLLECT_ACTION;
    switch (action) {
        case INGAME_EAT_HUMAN: return eatHumanTime.Raise(actor);
        case INGAME_FLIP_VEHICLE: return flipVehicleTime.Raise(actor);
        case INGAME_FLIP_CAR: return flipCarTime.Raise(actor);
        case INGAME_FLIP_BUS: return flipBusTime.Raise(actor);
        case INGAME_FLIP_TANK: return flipTankTime.Raise(actor);
        // The form is not kept here; only the lifetime statistics split bonuses by form.
        case INGAME_COLLECT_BONUS: return Increase(collectBonusTime);
        case INGAME_COLLECT_COIN: return collectCoinTime.Raise(actor);
        case INGAME_DESTROY_BOMB: return destroyBom.Raise(actor);
        default: return;
    }
}

// Hides the base method instead of overriding it, so a call through a PlayCounters reference would
// miss the shop actions.
void DIALY_MISSON_DATA::TriggerActionByActor(COLLECT_ACTION action, BonusType actor) {
    using enum COLLECT_ACTION;
    // Raises the overall hat count together with the one for the way of paying. SHOP_BUY_HAT alone
    // raises neither.
    const auto countHat = [this](int& way) {
        Increase(buyHatTime);
        Increase(way);
    };
    switch (action) {
        case SHOP_BUY_HAT_USING_COIN: return countHat(buyHatUsingCoinTime);
        case SHOP_BUY_HAT_USING_TOKEN: return countHat(buyHatUsingTokenTime);
        case SHOP_BUY_HAT_USING_ADS: return countHat(buyHatUsingAdsTime);
        case SHOP_UPGRADE_MONSTER: return Increase(upgradeMonsterTime);
        default: return PlayCounters::TriggerActionByActor(action, actor);
    }
}

int DIALY_MISSON_DATA::Progress(int id) const {
    switch (const auto mission = static_cast<idQuest>(id)) {
        case Eat_Human: return TotalHumanGetInDay();
        case Collect_bonuses: return collectBonusTime;
        case Flip_vehicles: return TotalFlipVehiclesInDay();
        case Collect_Coin: return TotalCoinsGetInDay();
        case Flip_Bus: return TotalBusGetInDay();
        case Flip_Cars: return TotalFlipCarsInDay();
        case Des_Bomb: return TotalBombGetInDay();
        case Buy_Hat: return buyHatTime;
        case Buy_Hat_Coin: return buyHatUsingCoinTime;
        case Buy_Hat_Token: return buyHatUsingTokenTime;
        case Buy_Hat_Video: return buyHatUsingAdsTime;
        case Upgrade_Transform: return upgradeMonsterTime;
        default: return FormProgress(*this, kDayMissions, mission);
    }
}

void DIALY_MISSON_DATA::CheckNewDayAndReset() {
    const int today = UtcNow().DayOfYear();
    if (today == collectOnDateOfYear) return;
    // Must be set before ResetDaily, which carries this date over the clearing.
    collectOnDateOfYear = today;
    ResetDaily();
}

void DIALY_MISSON_DATA::ResetDaily() {
    // Clearing sets the date to 0 as well; if it were not put back, the next check would take the
    // same day for a new one and reset again.
    const int day = collectOnDateOfYear;
    *this = {};
    collectOnDateOfYear = day;
    // Comes last so that the file receives the cleared counters with their date. Without a tracker
    // only the memory is cleared.
    if (LocalStatisticsTracker* tracker = LocalStatisticsTracker::Instance()) tracker->Save();
}

// The inherited totals say "InDay", but on this object they cover the time since ResetSession.
int SESSION_DATA::Progress(int id) const {
    switch (const auto mission = static_cast<idQuest>(id)) {
        case Collect_bonuses_1_Game: return collectBonusTime;
        case Collect_Coin_1_Game: return TotalCoinsGetInDay();
        case Flip_vehicles_1_Game: return TotalFlipVehiclesInDay();
        case Flip_Cars_1_Game: return TotalFlipCarsInDay();
        case Flip_Bus_1_Game: return TotalBusGetInDay();
        case Flip_Tank_1_Game: return TotalTankGetInDay();
        case Des_Bomb_1_Game: return TotalBombGetInDay();
        default: return FormProgress(*this, kRunMissions, mission);
    }
}

}  // namespace gravelark::statistics
