// One record for each row of the configuration tables in assets/tables/.
#pragma once

#include <array>
#include <string>

#include "data/game_enums.h"

namespace gravelark {

inline constexpr int kQuestLevels = 3;

struct QuestInfo {
    int IdGroup = 0;
    int Id = 0;
    int PotionRequire = -1;
    int Nb01Min = 1;  // the range of the target
    int Nb01Max = 1;
    int Nb02Max = -1;  // the range of the second number
    int Nb02Min = -1;
    bool RanBg = false;  // tied to a random zone
    gravelark::QuestTypeValue QuestTypeValue = gravelark::QuestTypeValue::ADD;
    int MaxLevel = kQuestLevels;
    std::string FormatText{};
};

// The zone of one theme.
struct ZoneParam {
    std::string Id{};
    std::string Name{};
    int PotionRequire = -1;
    int ShortJump = 0;
    int MediumJump = 0;
    int LongJump = 0;
    int ImposibleJump = 0;
    int SwitchLane = 0;
    int MoveGround = 0;

    // The zone as level files name it: "Old Town" gives "old_town".
    std::string GetIdName() const;
};

struct MarketObjectInfo {
    MarketObjectType ObjectType = MarketObjectType::None;
    std::string Name{};
    int Price = 0;
    int Slot = 0;  // of a consumable: its ConsumeType
    int Multipack = 0;
    std::string Desc{};
};

// Listed in the order of UpgradeIndex.
struct MarketUpgradeInfo {
    std::string Name{};
    int Price = 0;
    int PotionRequire = 0;
    std::string Desc{};
};

struct MarketCoinInfo {
    MarketCoinItemType ItemType = MarketCoinItemType::Custom;
    int PayValue = 0;
    int GainValue = 0;
    std::string Name{};
    std::string GainText{};
    std::string Desc{};
};

// A scratch-card prize.
struct LotteInfo {
    LottePrizeType PrizeType = LottePrizeType::None;
    std::string Name{};
    int Ratio = 1;  // its weight in the draw
    int Slot = 0;
};

inline constexpr int kMaxBirdLevel = 3;

struct BirdInfo {
    int Id = -1;
    std::string Name{};
    BirdKind Kind = BirdKind::Classic;
    std::string Tip{};
    int MaxLevel = 0;
    std::array<std::string, kMaxBirdLevel> LevelDesc{};
};

// What the random zone generator puts into the level of one tunnel.
struct TunnelParam {
    int Id = 0;
    int CoinGroup = 0;
    int NumHumanGroup = 0;
    int MinSizeHuman = 0;
    int MaxSizeHuman = 0;
    int NumVehicles = 0;
    int MinVehicleSize = 0;
    int MaxVehicleSize = 0;
    int NumBombGroup = 0;
    int MinBombSize = 0;
    int MaxBombSize = 0;
    int MaxCarRace = 0;
    int MaxPlaneRace = 0;
    int BonusRate = 0;

    bool operator==(const TunnelParam&) const = default;
};

}  // namespace gravelark
