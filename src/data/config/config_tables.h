// Turns the rows of each configuration table into its records. Nothing is ever rejected: a row without its
// key is skipped, and a malformed cell takes its column's default.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/csv_sheet.h"

namespace gravelark {

// The id in a row of the quest table, or none for a row that is switched off or malformed. Quests and daily
// missions share the table and this rule.
std::optional<int> QuestRowId(const CSVSheet& sheet, int row);
QuestTypeValue QuestTypeValueOf(std::string_view cell);

std::vector<QuestInfo> ReadQuests(const CSVSheet& sheet);
std::vector<ZoneParam> ReadZones(const CSVSheet& sheet);
std::vector<MarketObjectInfo> ReadMarketObjects(const CSVSheet& sheet);
std::vector<MarketUpgradeInfo> ReadMarketUpgrades(const CSVSheet& sheet);
std::vector<MarketCoinInfo> ReadMarketCoins(const CSVSheet& sheet);
std::vector<LotteInfo> ReadLottes(const CSVSheet& sheet);
// Consecutive rows with one id are the levels of one bird; those beyond the third are dropped.
std::vector<BirdInfo> ReadBirds(const CSVSheet& sheet);
// An empty cell repeats the value above it.
std::vector<TunnelParam> ReadTunnels(const CSVSheet& sheet);

template <class Record>
struct NumberColumn {
    std::string_view name;
    int Record::* member;
};

// The generator's settings for one tunnel, as the table and the map editor name them.
inline constexpr std::array<NumberColumn<TunnelParam>, 13> kTunnelColumns{{
    {"CoinGroup", &TunnelParam::CoinGroup},
    {"NumHumanGroup", &TunnelParam::NumHumanGroup},
    {"MinSizeHuman", &TunnelParam::MinSizeHuman},
    {"MaxSizeHuman", &TunnelParam::MaxSizeHuman},
    {"NumVehicles", &TunnelParam::NumVehicles},
    {"MinVehicleSize", &TunnelParam::MinVehicleSize},
    {"MaxVehicleSize", &TunnelParam::MaxVehicleSize},
    {"NumBombGroup", &TunnelParam::NumBombGroup},
    {"MinBombSize", &TunnelParam::MinBombSize},
    {"MaxBombSize", &TunnelParam::MaxBombSize},
    {"MaxCarRace", &TunnelParam::MaxCarRace},
    {"MaxPlaneRace", &TunnelParam::MaxPlaneRace},
    {"BonusRate", &TunnelParam::BonusRate},
}};

}  // namespace gravelark
