// The small outcomes that the forms build their meetings with vehicles and bombs from.
#pragma once

#include "data/game_enums.h"
#include "data/statistics/collect_action.h"
#include "run/objects/object_helpers.h"

namespace gravelark {

class BombObject;
class MovingCar;
class VehicleObject;

void GainOneCoin();

// Rolls for a coin. On a win the hazard has burst into one, and the toucher is unharmed.
bool BurstsIntoCoin(MovingCar& car);
bool BurstsIntoCoin(BombObject& bomb);

DeathReason DeathBy(const MovingCar& car);

// The statistics action for flipping a vehicle of that kind or look.
COLLECT_ACTION FlipAction(const VehicleObject& vehicle);
COLLECT_ACTION FlipAction(const MovingCar& car);

void Record(COLLECT_ACTION action, BonusType form);
// Tells the statistics and the quests of a bomb that a flame or a breath has destroyed.
void ReportBeamedBomb(BonusType form);
// How the heavy forms count a flip: as a vehicle, and again by its class, in which a bin is a car.
void RecordHeavyFlip(COLLECT_ACTION flip, BonusType form);

}  // namespace gravelark
