// The game's fixed numbers: the map unit, the sizes of the saved arrays and the vehicle tables.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "data/game_enums.h"
#include "platform/scene/math.h"

namespace gravelark::GameDefines {

// A saved profile record of any other version is not accepted.
inline constexpr int SAVE_VERSION = 2;

inline constexpr float GAME_UNIT = 120;         // canvas pixels per map unit
inline constexpr float HEIGHT_PAD = 1.2f;       // map units per level row
inline constexpr float ZOM_OUTBOUND_DIST = -6;  // a unit left behind this map x dies as blocked
inline constexpr float HEIGHT_DEATH = -1;
inline constexpr int TUNNEL_WIDTH = 16;  // columns of transition ground between two levels
inline constexpr int MAX_ZOMBIES = 100;
inline constexpr float ZOMBIE_ALIGN_DIST = 0.02f;  // spacing factor of the formation slots
inline constexpr float ZOMBIE_JUMP_TIME_PAD = 2;   // delay per slot with which followers replay a tap
inline constexpr int GOLD_ZONE = 3;                // the gold-group kind that is laid out by the scene

inline constexpr int MAX_CONSUME_OBJECT_KIND = 32;
inline constexpr int MAX_SKILL_UPGRADES = 128;
inline constexpr int MAX_KIND_EGGS = 32;
inline constexpr int MAX_HAT = 150;
inline constexpr int MAX_THEME = 100;
// Every player owns the first themes of the zone table.
inline constexpr int FREE_THEMES = 3;

inline constexpr std::string_view LEVEL_WORKING_DIR = "levels/";

inline constexpr int kCarIdCount = ToInt(VehicleAvatarType::COUNT);

// The footprint of each car id, in map units.
inline constexpr std::array<Vector2, kCarIdCount> VEHICLE_ZONES{{
    {180 / GAME_UNIT, 96 / GAME_UNIT},
    {200 / GAME_UNIT, 69 / GAME_UNIT},
    {180 / GAME_UNIT, 78 / GAME_UNIT},
    {180 / GAME_UNIT, 78 / GAME_UNIT},
    {254 / GAME_UNIT, 119 / GAME_UNIT},
    {464 / GAME_UNIT, 193 / GAME_UNIT},
    {385 / GAME_UNIT, 177 / GAME_UNIT},
    {442 / GAME_UNIT, 298 / GAME_UNIT},
    {290 / GAME_UNIT, 150 / GAME_UNIT},
}};

namespace seats {
inline constexpr Vector2 kCar0[] = {{90, 38}};
inline constexpr Vector2 kCar1[] = {{120, 38}};
inline constexpr Vector2 kCar2And3[] = {{90, 34}, {150, 34}};
inline constexpr Vector2 kCar4[] = {{56, 82}, {140, 82}, {230, 82}, {316, 82}};
inline constexpr Vector2 kCar5[] = {{119, 79}};
inline constexpr Vector2 kCar6[] = {{41, 61}};
inline constexpr Vector2 kCar7[] = {{114, 136}};
inline constexpr Vector2 kCar8[] = {{78, 47}};
}  // namespace seats

// Where the passengers of each car id sit, in canvas pixels.
inline constexpr std::array<std::span<const Vector2>, kCarIdCount> VEHICLE_PEOPLE_SIT_MAP{
    seats::kCar0, seats::kCar1, seats::kCar2And3, seats::kCar2And3, seats::kCar4,
    seats::kCar5, seats::kCar6, seats::kCar7,     seats::kCar8};

// The offset of a moving car's box collider for each car id, in canvas pixels.
inline constexpr std::array<Vector2, kCarIdCount> VEHICLE_BOX_COLLIDER_OFFSET{
    {{111, 50}, {99, 35}, {106, 50}, {106, 50}, {106, 59}, {115, 92}, {115, 92}, {119, 146}, {162, 91}}};

// How many units it takes to flip a parked vehicle of each VehicleType.
inline constexpr std::array<int, ToInt(VehicleType::COUNT)> VEHICLE_MAXS{2, 4, 8, 12, 16};

}  // namespace gravelark::GameDefines
