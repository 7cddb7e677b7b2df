// The sorting orders of the things on the road. The ground lies below all of them, and the horde runs between
// the pickups and the plates.
#pragma once

namespace gravelark::orders {

inline constexpr int kVehicleUnder = 1;
inline constexpr int kHuman = 2;
inline constexpr int kVehicleTop = 3;
inline constexpr int kPickup = 4;  // and bombs
inline constexpr int kPlate = 20;
inline constexpr int kLettering = 21;
inline constexpr int kSaucer = 30;
inline constexpr int kAboveWave = 150;

}  // namespace gravelark::orders
