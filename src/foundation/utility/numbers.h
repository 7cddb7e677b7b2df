// Rounding, and numbers that differ from launch to launch.
#pragma once

#include <cstdint>

namespace gravelark::UtilityHandler {

// To `digits` decimals; a half goes to the even neighbour.
float Round(float value, int digits);

// Any 32-bit value, from one generator that the engine's random source seeds on first use.
int GetARandomNumber();

// Derived from the device's id and the present moment.
std::uint64_t GenerateUserId();

}  // namespace gravelark::UtilityHandler
