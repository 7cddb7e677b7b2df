/*
 * Settles the outcomes that the forms share when a unit meets a vehicle or a bomb, and tells the
 * statistics and the quests of them. The forms ask BurstsIntoCoin first, because on true the
 * hazard is already switched off and its coin paid. Nothing is stored here: rolls and gains go
 * through Gameplay, counts through LocalStatisticsTracker and quest signals through QuestMgr.
 */
#include "horde/encounters.h"

#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

constexpr int kNoGroup = -1;

void Burst(BaseObject& hazard) {
    hazard.GetObject().SetActive(false);
    PlayEffect(effects::kGilded, hazard);
    GainOneCoin();
}

}  // namespace

void GainOneCoin() {
    Gameplay::Instance()->GainDiamon(1, kNoGroup);
}

bool BurstsIntoCoin(MovingCar& car) {
    if (!Gameplay::Instance()->RandomCoinCar()) return false;
    Burst(car);
    return true;
}

bool BurstsIntoCoin(BombObject& bomb) {
    if (!Gameplay::Instance()->RandomCoinBomb()) return false;
    Burst(bomb);
    QuestMgr::SignalAction("bomb_coin");
    return true;
}

DeathReason DeathBy(const MovingCar& car) {
    return car.isHelicopter() ? DeathReason::Helicopter : DeathReason::MovingVehicle;
}

COLLECT_ACTION FlipAction(const VehicleObject& vehicle) {
    switch (vehicle.vehicleType()) {
        case VehicleType::DUST_BIN: return COLLECT_ACTION::INGAME_FLIP_VEHICLE;
        case VehicleType::CAR: return COLLECT_ACTION::INGAME_FLIP_CAR;
        case VehicleType::BUS: return COLLECT_ACTION::INGAME_FLIP_BUS;
        // Whatever is not a bin, a car or a bus counts as a tank.
        default: return COLLECT_ACTION::INGAME_FLIP_TANK;
    }
}

COLLECT_ACTION FlipAction(const MovingCar& car) {
    // The tests rely on their order: ids up to 2 are plain vehicles, 3 and 4 cars, 5 and 6 buses,
    // and 7 upward tanks.
    if (car.Car_ID() < 3) return COLLECT_ACTION::INGAME_FLIP_VEHICLE;
    if (car.Car_ID() < 5) return COLLECT_ACTION::INGAME_FLIP_CAR;
    if (car.Car_ID() < 7) return COLLECT_ACTION::INGAME_FLIP_BUS;
    return COLLECT_ACTION::INGAME_FLIP_TANK;
}

void Record(COLLECT_ACTION action, BonusType form) {
    LocalStatisticsTracker::TriggerAction(action, form);
}

void ReportBeamedBomb(BonusType form) {
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, form);
    QuestMgr::SignalAction("debomb", {"laze"});
    QuestMgr::SignalAction("laze_destroy", {"bomb"});
}

void RecordHeavyFlip(COLLECT_ACTION flip, BonusType form) {
    Record(COLLECT_ACTION::INGAME_FLIP_VEHICLE, form);
    // The line above has counted a plain vehicle already, so its second count goes to cars: a bus
    // gives vehicle and bus, a bin vehicle and car.
    Record(flip == COLLECT_ACTION::INGAME_FLIP_VEHICLE ? COLLECT_ACTION::INGAME_FLIP_CAR : flip, form);
}

}  // namespace gravelark
