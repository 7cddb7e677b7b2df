/*
 * Converts configuration sheets into lists of records, with one reader for each table. A reader
 * picks the rows that count by their key column, then takes the cells by column name through Row,
 * giving a fallback for numbers and using Word for cells that name an enum value. Rows keep the
 * order of the sheet, which matters to the readers of birds and tunnels, since there a row builds
 * on the one before it.
 */
#include "data/config/config_tables.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "foundation/parse_number.h"
#include "foundation/utility/text.h"

namespace gravelark {
namespace {

// Stands for an id that is absent or unreadable, so -1 cannot serve as a real id in a table.
constexpr int kNoId = -1;

// A view of one line of a sheet. It holds a reference, so the sheet must outlive it.
struct Row {
    const CSVSheet& sheet;
    int index;

    const std::string& Text(std::string_view column) const { return sheet.GetValue(index, column); }
    int Int(std::string_view column, int fallback = 0) const {
        return sheet.GetValueInt(index, column, fallback);
    }
};

// Compares the whole cell, case included, and returns the fallback for anything not listed, an
// empty cell too. With the words of ReadMarketCoins, "IAP" gives IAP while "iap" gives Custom.
template <class Enum>
Enum Word(std::string_view cell, Enum fallback,
          std::initializer_list<std::pair<std::string_view, Enum>> words) {
    for (const auto& [word, value] : words) {
        if (cell == word) return value;
    }
    return fallback;
}

template <class Wanted>
std::vector<Row> RowsWhere(const CSVSheet& sheet, Wanted isWanted) {
    std::vector<Row> rows;
    // Row 0 is passed over; the records start at row 1, as they do in ReadQuests.
    for (int index = 1; index < sheet.NumberRow(); ++index) {
        if (const Row row{sheet, index}; isWanted(row)) rows.push_back(row);
    }
    return rows;
}

std::vector<Row> RowsWithText(const CSVSheet& sheet, std::string_view column) {
    return RowsWhere(sheet, [column](const Row& row) { return !row.Text(column).empty(); });
}

// Keeps a row whose cell holds a number other than -1. Zero counts as a number, so an id of 0 is
// kept.
std::vector<Row> RowsWithNumber(const CSVSheet& sheet, std::string_view column) {
    return RowsWhere(sheet, [column](const Row& row) { return row.Int(column, kNoId) != kNoId; });
}

}  // namespace

std::string ZoneParam::GetIdName() const {
    // Each space becomes one underscore, so two spaces in a row give two. Level files use the
    // result, so changing a zone's Name in the table also changes the name they must use.
    std::string idName = UtilityHandler::ToLowerFast(Name);
    std::ranges::replace(idName, ' ', '_');
    return idName;
}

std::optional<int> QuestRowId(const CSVSheet& sheet, int row) {
    constexpr std::string_view kPrefix = "MISSION_";
    const std::string_view cell = sheet.GetValue(row, "Id");
    // An empty Status counts as 0 and switches the row off. "MISSION_12" with Status 1 passes, and
    // the text after the prefix gives 12.
    if (!cell.starts_with(kPrefix) || sheet.GetValueInt(row, "Status", 0) == 0) return std::nullopt;
    const std::optional<int> id = ParseNumber<int>(cell.substr(kPrefix.size()));
    // When the parse failed, `id` is empty and differs from kNoId, so it is returned as it is and
    // still means none.
    return id == kNoId ? std::nullopt : id;
}

QuestTypeValue QuestTypeValueOf(std::string_view cell) {
    using enum QuestTypeValue;
    return Word(cell, ADD, {{"ONE", ONE}, {"COMPARE", COMPARE}});
}

std::vector<QuestInfo> ReadQuests(const CSVSheet& sheet) {
    std::vector<QuestInfo> quests;
    // Walks the sheet itself instead of using RowsWhere, because the test that accepts a row also
    // yields its id.
    for (Row row{sheet, 1}; row.index < sheet.NumberRow(); ++row.index) {
        const std::optional<int> id = QuestRowId(sheet, row.index);
        if (!id) continue;
        const QuestTypeValue kind = QuestTypeValueOf(row.Text("TypeValue"));
        // The fields are named in the order in which QuestInfo declares them, as C++ demands;
        // hence Nb02Max stands before Nb02Min. A quest of kind ONE has a single level, and the
        // other kinds have kQuestLevels.
        quests.push_back({.IdGroup = row.Int("IdGroup"),
                          .Id = *id,
                          .PotionRequire = row.Int("PotionRequire", -1),
                          .Nb01Min = row.Int("Nb01Min", 1),
                          .Nb01Max = row.Int("Nb01Max", 1),
                          .Nb02Max = row.Int("Nb02Max", -1),
                          .Nb02Min = row.Int("Nb02Min", -1),
                          .RanBg = row.Int("RanBg") != 0,
                          .QuestTypeValue = kind,
                          .MaxLevel = kind == QuestTypeValue::ONE ? 1 : kQuestLevels,
                          .FormatText = row.Text("FormatText")});
    }
    return quests;
}

std::vector<ZoneParam> ReadZones(const CSVSheet& sheet) {
    std::vector<ZoneParam> zones;
    // A zone's Id is text, so any filled cell keeps the row.
    for (const Row& row : RowsWithText(sheet, "Id")) {
        zones.push_back({.Id = row.Text("Id"),
                         .Name = row.Text("Name"),
                         .PotionRequire = row.Int("PotionRequire", -1),
                         .ShortJump = row.Int("ShortJump"),
                         .MediumJump = row.Int("MediumJump"),
                         .LongJump = row.Int("LongJump"),
                         .ImposibleJump = row.Int("ImposibleJump"),
                         .SwitchLane = row.Int("SwitchLane"),
                         .MoveGround = row.Int("MoveGround")});
    }
    return zones;
}

std::vector<MarketObjectInfo> ReadMarketObjects(const CSVSheet& sheet) {
    using enum MarketObjectType;
    std::vector<MarketObjectInfo> objects;
    // The number only decides whether the row counts. It is not stored, so an object is known by
    // its fields and its place in the list.
    for (const Row& row : RowsWithNumber(sheet, "Id")) {
        // A type other than the two listed words becomes SkipMission, not the None that a fresh
        // record has.
        objects.push_back({.ObjectType = Word(row.Text("ObjectType"), SkipMission,
                                              {{"Ticket", Ticket}, {"Consume", Consume}}),
                           .Name = row.Text("Name"),
                           .Price = row.Int("Price"),
                           .Slot = row.Int("Slot"),
                           .Multipack = row.Int("Multipack"),
                           .Desc = row.Text("Desc")});
    }
    return objects;
}

std::vector<MarketUpgradeInfo> ReadMarketUpgrades(const CSVSheet& sheet) {
    std::vector<MarketUpgradeInfo> upgrades;
    // No id is stored, and the place in the list is the UpgradeIndex. Emptying the Id of one row
    // would move every later upgrade down by one, and so would moving or removing a row shift the
    // others.
    for (const Row& row : RowsWithText(sheet, "Id")) {
        upgrades.push_back({.Name = row.Text("Name"),
                            .Price = row.Int("Price"),
                            .PotionRequire = row.Int("PotionRequire"),
                            .Desc = row.Text("Desc")});
    }
    return upgrades;
}

std::vector<MarketCoinInfo> ReadMarketCoins(const CSVSheet& sheet) {
    using enum MarketCoinItemType;
    std::vector<MarketCoinInfo> packs;
    for (const Row& row : RowsWithText(sheet, "Id")) {
        packs.push_back({.ItemType = Word(row.Text("ItemType"), Custom, {{"IAP", IAP}, {"Diamond", Diamond}}),
                         .PayValue = row.Int("PayValue"),
                         .GainValue = row.Int("GainValue"),
                         .Name = row.Text("Name"),
                         .GainText = row.Text("GainText"),
                         .Desc = row.Text("Desc")});
    }
    return packs;
}

std::vector<LotteInfo> ReadLottes(const CSVSheet& sheet) {
    using enum LottePrizeType;
    std::vector<LotteInfo> prizes;
    for (const Row& row : RowsWithText(sheet, "Id")) {
        // A prize with an unknown type stays in the list as None, and still has its weight.
        const LottePrizeType type = Word(row.Text("PrizeType"), None,
                                         {{"Coin", Coin},
                                          {"Background", Background},
                                          {"Consume", Consume},
                                          {"ConsumeEX", ConsumeEX},
                                          {"Over", Over}});
        prizes.push_back({.PrizeType = type,
                          .Name = row.Text("Name"),
                          .Ratio = row.Int("Ratio", 1),
                          .Slot = row.Int("Slot")});
    }
    return prizes;
}

std::vector<BirdInfo> ReadBirds(const CSVSheet& sheet) {
    using enum BirdKind;
    std::vector<BirdInfo> birds;
    // Rows are chosen by Name, so each level of a bird needs its Name filled in, although only the
    // first row's Name, Kind and Tip are stored.
    for (const Row& row : RowsWithText(sheet, "Name")) {
        const int id = row.Int("Id", kNoId);
        // Only the last bird is compared, so an id that returns after another bird starts a second
        // record. The check for an empty list must come first, since back() needs an element.
        if (birds.empty() || birds.back().Id != id) {
            const BirdKind kind =
                Word(row.Text("Kind"), Classic,
                     {{"Super", Super}, {"Hyper", Hyper}, {"Ultra", Ultra}, {"Legendary", Legendary}});
            birds.push_back({.Id = id, .Name = row.Text("Name"), .Kind = kind, .Tip = row.Text("Tip")});
        }
        BirdInfo& bird = birds.back();
        // MaxLevel is both the count so far and the next free index. Three rows with one id fill
        // LevelDesc[0] to LevelDesc[2] and leave MaxLevel at 3; a fourth row then fails the test,
        // which keeps the index inside the array.
        if (bird.MaxLevel < kMaxBirdLevel) bird.LevelDesc[bird.MaxLevel++] = row.Text("LevelDesc");
    }
    return birds;
}

std::vector<TunnelParam> ReadTunnels(const CSVSheet& sheet) {
    std::vector<TunnelParam> tunnels;
    // Lives outside the loop so that its values carry over from row to row. CoinGroup cells of 4,
    // empty and 6 give 4, 4 and 6. Empty cells in the first row take the defaults of TunnelParam.
    TunnelParam tunnel;
    for (const Row& row : RowsWithNumber(sheet, "Tunnel")) {
        tunnel.Id = row.Int("Tunnel", tunnel.Id);
        // The present value is the fallback, which is what makes an empty cell inherit; a written
        // 0 does replace it. A setting added to kTunnelColumns is read here without further
        // change.
        for (const auto& [column, field] : kTunnelColumns) tunnel.*field = row.Int(column, tunnel.*field);
        tunnels.push_back(tunnel);
    }
    return tunnels;
}

}  // namespace gravelark
