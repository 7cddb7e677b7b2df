// The counters behind the daily missions: those of the day, which are saved, and those of the current run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/game_enums.h"
#include "data/statistics/collect_action.h"

namespace gravelark::statistics {

// One count for each BonusType. A list from a foreign file may be shorter, and what it lacks counts as 0; a
// longer one is cut when the statistics are read.
struct PerForm : std::vector<int> {
    PerForm() : std::vector<int>(kFormCount) {}

    void Raise(BonusType form);
    int Of(BonusType form) const;
    int Total() const;
};

// What the day and the run both count.
struct PlayCounters {
    PerForm eatHumanTime;
    PerForm flipVehicleTime;  // dust bins
    PerForm flipCarTime;
    PerForm flipBusTime;
    PerForm flipTankTime;
    int collectBonusTime = 0;
    PerForm collectCoinTime;
    PerForm destroyBom;

    int TotalHumanGetInDay() const { return eatHumanTime.Total(); }
    int TotalDustBinGetInDay() const { return flipVehicleTime.Total(); }
    int TotalCarGetInDay() const { return flipCarTime.Total(); }
    int TotalBusGetInDay() const { return flipBusTime.Total(); }
    int TotalTankGetInDay() const { return flipTankTime.Total(); }
    int TotalCoinsGetInDay() const { return collectCoinTime.Total(); }
    int TotalBombGetInDay() const { return destroyBom.Total(); }
    int TotalFlipVehiclesInDay() const;
    int TotalFlipCarsInDay() const;  // dust bins and cars
    int FlipsOf(BonusType form) const;

    void TriggerActionByActor(COLLECT_ACTION action, BonusType actor);

protected:
    std::string Describe(std::string_view period) const;
};

struct DIALY_MISSON_DATA : PlayCounters {
    int collectOnDateOfYear = 0;  // in universal time
    int buyHatTime = 0;
    int buyHatUsingCoinTime = 0;
    int buyHatUsingTokenTime = 0;
    int buyHatUsingAdsTime = 0;
    int upgradeMonsterTime = 0;

    void TriggerActionByActor(COLLECT_ACTION action, BonusType actor);
    // The counter that an idQuest names, or -1 when it is not one of the day's.
    int Progress(int id) const;

    // Both save the statistics when they reset.
    void CheckNewDayAndReset();
    void ResetDaily();

    std::string InfoString() const;
};

struct SESSION_DATA : PlayCounters {
    // The counter that an idQuest names, or -1 when it is not one of the run's.
    int Progress(int id) const;
    void ResetSession() { *this = {}; }
    std::string InfoString() const;
};

}  // namespace gravelark::statistics
