// How the things on the road tell each other apart: by tag on contact, and by physics layer for who meets
// whom.
#pragma once

#include <string_view>

#include "platform/physics/collider.h"

namespace gravelark {

namespace tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kTsunami = "Tsunami";
inline constexpr std::string_view kCar = "Car";
inline constexpr std::string_view kMoving = "Moving";
inline constexpr std::string_view kHuman = "Human";
inline constexpr std::string_view kBomb = "Bomb";
inline constexpr std::string_view kBonus = "Bonus";
inline constexpr std::string_view kDiamond = "Diamond";
inline constexpr std::string_view kUfo = "UFO";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kHole = "Hole";
inline constexpr std::string_view kTheme = "Theme";
}  // namespace tags

namespace layers {
inline constexpr LayerMask kDefault = kDefaultLayer;  // pedestrians and bombs
inline constexpr LayerMask kGround = 1 << 1;
inline constexpr LayerMask kObstacle = 1 << 2;  // parked vehicles
inline constexpr LayerMask kMoving = 1 << 3;    // moving cars
inline constexpr LayerMask kPickup = 1 << 4;    // coins, bonuses and the tunnel's triggers
inline constexpr LayerMask kPlayer = 1 << 5;
inline constexpr LayerMask kWave = 1 << 6;    // like a unit, but passes through the ground
inline constexpr LayerMask kRadar = 1 << 7;   // areas that act on pedestrians, bombs and vehicles
inline constexpr LayerMask kMagnet = 1 << 8;  // areas that act on coins

inline constexpr LayerMask kSolid = kGround | kObstacle | kMoving;
}  // namespace layers

// Makes the physics work in the pixels of `objectHolder`, with a map unit for a metre, and sets which layers
// meet. A run calls it once, before its first step.
void SetUpWorldPhysics(Transform& objectHolder, float canvasScale);

}  // namespace gravelark
