// The enumerations that the parts of the game exchange. Their numbers appear in saves, level files and
// tables, so they never change.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

namespace gravelark {

template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

// The horde's forms. UFO and Mecha have no controller.
enum class BonusType {
    Random = -1,
    None,
    Tsunami,
    Ninja,
    GiantZ,
    Dragon,
    Quarterback,
    Balloons,
    UFO,
    GoldZ,
    Mecha,
    RiderZ,
    Count
};

inline constexpr int kFormCount = ToInt(BonusType::Count);
inline constexpr int kUpgradesPerForm = 4;

// The position of a form's upgrade in the upgrade table and in the profile's bought flags.
constexpr int UpgradeIndex(BonusType form, int level) {
    return kUpgradesPerForm * ToInt(form) + level;
}

// The enumerator's own name, as quest actions and debug texts spell it.
constexpr std::string_view ToString(BonusType form) {
    constexpr std::array<std::string_view, kFormCount + 2> kNames{
        "Random",   "None", "Tsunami", "Ninja", "GiantZ", "Dragon", "Quarterback",
        "Balloons", "UFO",  "GoldZ",   "Mecha", "RiderZ", "Count"};
    return form >= BonusType::Random && form <= BonusType::Count ? kNames[ToInt(form) + 1] : "";
}

// The one name under which the player meets a form.
constexpr std::string_view DisplayName(BonusType form) {
    constexpr std::array<std::string_view, kFormCount> kNames{"Horde",  "Wave",        "Ninja",   "Giant",
                                                              "Dragon", "Quarterback", "Balloon", "UFO",
                                                              "Gold",   "Mecha",       "Rider"};
    return form >= BonusType::None && form < BonusType::Count ? kNames[ToInt(form)] : "";
}

// The kind of a level placement.
enum class ObjectType { Hole = -2, None, Ground, Vehicle, Human, Bomb, Diamond, CarRace, PlaneRace, Bonus };

enum class VehicleType { DUST_BIN, CAR, BUS, TANK, AIR_PLANE, COUNT };

// The gaps that the random zone generator makes.
enum class JumpType { GROUND = -1, SHORT_JUMP, MEDIUM_JUMP, LONG_JUMP, IMPOSIBLE_JUMP };

enum class DeathReason { Unknown = -1, Bomb, Hole, MovingVehicle, Helicopter, BeBlocked, Count };

// The consumable slots of the profile. A run reads those before Count.
enum class ConsumeType {
    None = -1,
    PackOfCivilians,
    DoubleZombies,
    Bonus10Seconds,
    CoinsBomb,
    CoinCar,
    Count,
    LastChange = 20,
    DoubleCoins
};

enum class GoldBonusStatus { None, x2, x3, x4 };

enum class QuestTypeValue { ONE, ADD, COMPARE };
enum class MarketObjectType { None = -1, Ticket, Consume, SkipMission };
enum class MarketCoinItemType { Custom = -1, IAP, Diamond };
enum class LottePrizeType { None = -1, Coin, Background, Consume, ConsumeEX, Over };
enum class BirdKind { Classic, Super, Hyper, Ultra, Legendary, Count };

// The looks of the horde, the pedestrians, the riders and the vehicles.
enum class ZombieType {
    Type1,
    Type2,
    Type3,
    Type4,
    Type5,
    Type6,
    Type7,
    Type8,
    Type9,
    Type10,
    Type11,
    Type12,
    COUNT
};
enum class HumanType { Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, COUNT };
enum class RiderType { Type1 = 1, Type2, COUNT };
enum class VehicleAvatarType { CAR1, CAR2, CAR3, CAR4, CAR5, CAR6, CAR7, CAR8, CAR9, COUNT };

}  // namespace gravelark
