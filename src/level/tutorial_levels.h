// The lessons of the tutorial, and the short stretch of road on which each is taught.
#pragma once

#include <vector>

#include "data/config/level_config.h"

namespace gravelark {

// The number of a step is also that of its hint.
enum class TutorialStep { Start = -1, Eat, PassVehicle, JumpHole, Grow, FlipCar, TakeBonus, Rampage, Finish };

inline constexpr int kTutorialHintCount = ToInt(TutorialStep::Finish) + 1;

std::vector<int> GenerateTutorialMap(TutorialStep step);
// Vehicles are car ids and the bonus is a form already.
std::vector<PlacementObjectInfo> GenerateTutorialObjects(TutorialStep step);

}  // namespace gravelark
