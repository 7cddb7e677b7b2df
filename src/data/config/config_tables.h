// Turns the rows of each configuration table into its records. Nothing is ever rejected: a row without its
// key is skipped, and a malformed cell takes its column's default.
#pragma once

#include <optional>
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

}  // namespace gravelark
