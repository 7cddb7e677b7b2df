/*
 * Builds the heights and the placements for each tutorial step as two separate results, which
 * belong together when given the same step. Vehicles already carry car ids and the bonus its form,
 * so these placements must not pass through DrawBonusesAndVehicles, which would read both anew.
 */
#include "level/tutorial_levels.h"

#include "data/game_defines.h"
#include "level/level_loader.h"

namespace gravelark {
namespace {

constexpr int kLessonColumns = 12;
constexpr int kRampageColumns = 30;
constexpr int kTankId = 7;
constexpr int kCarId = 3;
constexpr Vector2 kRaceSize{10, 1};

PlacementObjectInfo Place(ObjectType kind, int count, Vector2 size, int column = 0, int row = 0) {
    return {
        .ObjectType = kind, .SizeX = size.x, .SizeY = size.y, .MapX = column, .MapY = row, .Count = count};
}

PlacementObjectInfo Park(int carId, int column = 0) {
    // The size comes from the car's entry in VEHICLE_ZONES, so `carId` must be a valid index
    // there.
    return Place(ObjectType::Vehicle, carId, GameDefines::VEHICLE_ZONES[carId], column);
}

}  // namespace

std::vector<int> GenerateTutorialMap(TutorialStep step) {
    std::vector<int> heights(step == TutorialStep::Rampage ? kRampageColumns : kLessonColumns, 0);
    // The gap fills the first two columns; the other ten stay level.
    if (step == TutorialStep::JumpHole) heights[0] = heights[1] = LevelConfig::kGap;
    return heights;
}

std::vector<PlacementObjectInfo> GenerateTutorialObjects(TutorialStep step) {
    switch (step) {
        case TutorialStep::Eat: return {Place(ObjectType::Human, 1, {1, 1})};
        case TutorialStep::PassVehicle: return {Park(kTankId)};
        case TutorialStep::Grow: return {Place(ObjectType::Human, 2, {2, 1})};
        case TutorialStep::FlipCar: return {Park(kCarId)};
        case TutorialStep::TakeBonus:
            return {Place(ObjectType::Bonus, ToInt(BonusType::GiantZ), {1, 1}, 0, 1)};
        case TutorialStep::Rampage:
            // Both ids are drawn from 5 to 7, so this step can differ between calls.
            return {Park(VehicleTypeToId(ToInt(VehicleType::TANK)), 2),
                    Place(ObjectType::Vehicle, VehicleTypeToId(ToInt(VehicleType::AIR_PLANE)), kRaceSize, 7),
                    Place(ObjectType::Bomb, 4, {2, 1}, 10), Place(ObjectType::CarRace, 1, kRaceSize, 17),
                    Place(ObjectType::CarRace, 1, kRaceSize, 22)};
        default: return {};
    }
}

}  // namespace gravelark
