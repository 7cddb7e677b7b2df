/*
 * Fills three market tabs with priced rows made from config tables, the profile and the active
 * quests. Each panel's Setup works out how many rows it needs, has GrowList make or hide them,
 * then gives each row its record. A row draws itself from that record, and its buy button calls
 * the virtual OnBuyItem, which passes the record on to the main menu. Only the object rows are
 * redrawn by RefreshInfo, since their stock and quest state change with purchases.
 */
#include "frontend/classic/market_lists.h"

#include <fmt/core.h>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "foundation/kit/flourish.h"
#include "foundation/utility/text.h"
#include "frontend/classic/main_menu.h"
#include "frontend/meta/prizes.h"
#include "frontend/shop/mission_screen.h"
#include "platform/clients/product_catalogue.h"

namespace gravelark {
namespace {

using namespace kit;
using UtilityHandler::FormatThousandSeparator;

Sprite ObjectIcon(const MarketObjectInfo& info) {
    // Skips and tickets are settled before the slot is looked at, because a skip's slot is the
    // number of a quest and would fetch the picture of an unrelated consumable.
    if (info.ObjectType == MarketObjectType::SkipMission) return IconSprite("quests");
    if (info.ObjectType == MarketObjectType::Ticket) return LoadSprite("sprites/classic/card/ticket");
    const Sprite consumable = ConsumableIcon(info.Slot);
    return consumable ? consumable : IconSprite("gift");
}

Sprite GoldPackIcon(int gold) {
    // Must run from the largest amount down, as the first match wins: 5000 gives the barrel, 4999
    // the bag and 999 falls through to the pile.
    constexpr std::array<std::pair<int, const char*>, 4> kFromAmount{{{10'000, "sprites/classic/packs/crypt"},
                                                                      {5000, "sprites/classic/packs/barrel"},
                                                                      {2000, "gold_bag"},
                                                                      {1000, "sprites/classic/packs/purse"}}};
    for (const auto& [least, icon] : kFromAmount) {
        if (gold >= least) return IconSprite(icon);
    }
    return IconSprite("gold_pile");
}

std::string WithGainValue(std::string text, int gain) {
    UtilityHandler::ReplaceAll(text, "[GainValue]", FormatThousandSeparator(gain));
    return text;
}

// Gives indices into the zone table, not zones. Requirements of 0, 50, 0, 80 give {1, 3}, so slot
// 1 of the list stands for zone 3.
std::vector<int> ZonesThatNeedPotions() {
    const std::vector<ZoneParam>& zones = DataConfigMrg::Instance()->zoneParams();
    std::vector<int> found;
    for (int zone = 0; HasIndex(zones, zone); ++zone) {
        if (zones[zone].PotionRequire > 0) found.push_back(zone);
    }
    return found;
}

}  // namespace

void PricedRow::BuildPrices(std::string_view currencyIcon, Tone tone) {
    // Makes the small and big layers that the next lines build on.
    BuildCard();
    m_priceSmallText = Pill(*m_smallLayer, "Price", BottomRight(14, 16, 150, 42), currencyIcon, "");
    // The click goes through the virtual OnBuyItem, so each kind of row decides what buying means.
    m_buyButton =
        TextButton(*m_bigLayer, "btn_buy", Bottom(0, 20, 260, 92), "-", tone, currencyIcon).OnClick([this] {
            OnBuyItem();
        });
    m_priceBigText = LabelOf(*m_buyButton);
    m_priceBigText->SetFontSize(29);
}

MarketObjectEntry& MarketObjectEntry::Build(GameObject& object) {
    return Assemble<MarketObjectEntry>(object, "gold", Tone::Gold);
}

void MarketObjectEntry::Setup(const MarketObjectInfo& marketObjectInfo, int multipack) {
    // The row keeps a copy, because the panel's list of offers is gone once its Setup returns,
    // while refills and purchases come later.
    m_marketObjectInfo = marketObjectInfo;
    m_multipack = multipack;
    m_iconImage->SetSprite(ObjectIcon(marketObjectInfo));
    FillInfo();
    Collapse();
}

void MarketObjectEntry::FillInfo() {
    const MarketObjectInfo& info = m_marketObjectInfo;
    m_nameText->SetText(m_multipack == 1 ? info.Name : fmt::format("{} x{}", info.Name, m_multipack));
    // Widened before multiplying, so that a high price times a large pack does not overflow an
    // int. A price of 300 in a pack of 5 shows 1500.
    const std::string price = std::to_string(std::int64_t{info.Price} * m_multipack);
    m_priceSmallText->SetText(price);
    m_priceBigText->SetText("BUY\n" + price);
    // A skip row's slot is a quest's, whose number says nothing of the consumables in stock.
    const bool isSkip = info.ObjectType == MarketObjectType::SkipMission;
    const int owned = isSkip ? 0 : ValueAt(GameData().consumeObjects(), info.Slot);
    m_descText->SetText(owned > 0 ? fmt::format("{} ({} left)", info.Desc, owned) : info.Desc);
    // Any purchase may finish a quest, which is then not worth skipping.
    buyButton().SetInteractable(!isSkip || IsQuestOpen(info.Slot));
}

void MarketObjectEntry::OnBuyItem() {
    MainMenu* menu = MainMenu::Instance();
    if (!menu) return;
    switch (m_marketObjectInfo.ObjectType) {
        case MarketObjectType::Consume: menu->OnBuyConsumeObject(m_marketObjectInfo, m_multipack); break;
        case MarketObjectType::Ticket: menu->OnBuyLotteryTicket(&m_marketObjectInfo, {}); break;
        case MarketObjectType::SkipMission:
            // Asked again at the press, as the quest may have closed since the button was last
            // updated.
            if (IsQuestOpen(m_marketObjectInfo.Slot)) menu->OnBuySkipMission(m_marketObjectInfo);
            break;
        case MarketObjectType::None: break;
    }
    // Updates this row's stock count and button straight away; the other rows wait for the panel's
    // RefreshInfo.
    FillInfo();
}

MarketAccessoryEntry& MarketAccessoryEntry::Build(GameObject& object) {
    auto& row = Assemble<MarketAccessoryEntry>(object, "potion", Tone::Grey);
    // The text's parent is the pill itself, widened from 150 to 250 to hold the words of the
    // requirement.
    Put(*row.m_priceSmallText->GetObject().Parent(), BottomRight(14, 16, 250, 42));
    row.m_iconImage->SetMode(Image::Mode::Covering);
    // The button serves only as a sign for the requirement, so it never takes a press.
    row.buyButton().SetInteractable(false);
    return row;
}

void MarketAccessoryEntry::Setup(int slot) {
    // Throws std::out_of_range for a slot past the last zone that needs potions. The result is a
    // true zone index, fit for the table below.
    const int index = ZonesThatNeedPotions().at(slot);
    const ZoneParam& zone = DataConfigMrg::Instance()->zoneParams()[index];
    // Themes are matched to zones by position, so both lists must keep the same order. A zone
    // beyond the last theme gets the general icon.
    const CatalogueItem* theme = ElementAt(Catalogue().ItemsOf(kThemeShop), index);
    m_iconImage->SetSprite(IconSprite(theme ? theme->icon : "theme"));
    m_nameText->SetText(zone.Name);
    m_descText->SetText("Background: " + zone.Name);

    // Having exactly the required amount unlocks: 50 potions meet a requirement of 50. Pill and
    // button then both disappear.
    const bool locked = GameData().potion() < zone.PotionRequire;
    const std::string requirement = locked ? fmt::format("Require Potion {}", zone.PotionRequire) : "";
    m_priceSmallText->SetText(requirement);
    m_priceBigText->SetText(requirement);
    m_priceSmallText->GetObject().Parent()->SetActive(locked);
    buyButton().GetObject().SetActive(locked);
    Collapse();
}

MarketCoinEntry& MarketCoinEntry::Build(GameObject& object) {
    auto& row = Assemble<MarketCoinEntry>(object, "gem", Tone::Blue);
    // The name has two lines and the whole height, so the description waits for the open form.
    Transform& name = row.m_nameText->GetTransform();
    // Leaves 140 for the picture and 166 for the price. In a row 480 wide the name is 480 - 306 =
    // 174 wide, from 140 to 314, which is why its centre moves by -13. The height of 0 lasts until
    // SetOpenness sets it.
    name.SetPivot({0.5f, 1})
        .SetAnchoredPosition({(kTextLeft - 166) / 2, 0})
        .SetSizeDelta({-kTextLeft - 166, 0});
    row.m_descText->GetObject().SetParent(row.m_bigLayer);
    row.m_descText->GetTransform().SetAnchoredPosition(
        {row.m_descText->GetTransform().AnchoredPosition().x, -114});
    Put(*row.m_priceSmallText->GetObject().Parent(), Right(14, -8, 140, 46));
    return row;
}

void MarketCoinEntry::SetInfo(const MarketCoinInfo& marketCoinInfo) {
    // The reference is to the row's own copy, not to the argument.
    const MarketCoinInfo& info = m_marketCoinInfo = marketCoinInfo;
    const std::string name = WithGainValue(info.Name, info.GainValue);
    // An empty name adds no line break, so the gain text does not start on a second line.
    m_nameText->SetText(name + (name.empty() ? "" : "\n") + WithGainValue(info.GainText, info.GainValue));
    m_descText->SetText(info.Desc);
    m_iconImage->SetSprite(GoldPackIcon(info.GainValue));

    const bool costsGems = info.ItemType == MarketCoinItemType::Diamond;
    const std::string price = FormatThousandSeparator(info.PayValue);
    m_priceSmallText->SetText(costsGems ? price : "Free");
    m_priceBigText->SetText(costsGems ? "Buy " + price : "Free");
    // Also gives the name its height, through the overridden SetOpenness.
    Collapse();
}

void MarketCoinEntry::SetOpenness(float t) {
    constexpr float kNameShrink = 60;
    CollapsibleRow::SetOpenness(t);
    Transform& name = m_nameText->GetTransform();
    // The name gives up height for the description as the row opens: 160 when closed, 130 halfway,
    // 100 when open.
    name.SetSizeDelta({name.SizeDelta().x, kCollapsedHeight - kNameShrink * t});
}

void MarketCoinEntry::OnBuyItem() {
    MainMenu* menu = MainMenu::Instance();
    if (!menu) return;
    if (m_marketCoinInfo.ItemType == MarketCoinItemType::Diamond)
        menu->OnBuyCoinDiamondItem(m_marketCoinInfo);
    if (m_marketCoinInfo.ItemType == MarketCoinItemType::Custom) menu->OnBuyCoinCustomItem(m_marketCoinInfo);
}

BaseMarketPanel& MarketObjectPanel::Build(Parent shelf) {
    return Assemble<MarketObjectPanel>(shelf, "Objects");
}

MarketObjectInfo MarketObjectPanel::CreatSkipMissionInfo(int slot) {
    // An empty quest slot still yields a record, with no description; FillInfo greys its button
    // out when the quest is not open.
    const std::optional<QuestDetail> quest = ValueAt(GameData().activeQuests(), slot);
    return {.ObjectType = MarketObjectType::SkipMission,
            .Name = "Skip Mission",
            .Price = kQuestSkipGold,
            .Slot = slot,
            .Desc = quest ? QuestMgr::QuestText(*quest).value_or("") : ""};
}

void MarketObjectPanel::Setup() {
    const std::vector<MarketObjectInfo>& table = DataConfigMrg::Instance()->marketObjectInfos();
    // Single items come first, then the packs, then one skip for each quest slot. Three objects,
    // one of them with a pack, make four rows before the skips.
    std::vector<std::pair<MarketObjectInfo, int>> offers;
    for (const MarketObjectInfo& info : table) offers.emplace_back(info, 1);
    for (const MarketObjectInfo& info : table) {
        if (info.Multipack > 0) offers.emplace_back(info, info.Multipack);
    }
    for (int slot = 0; slot < kQuestSlots; ++slot) offers.emplace_back(CreatSkipMissionInfo(slot), 1);

    GrowList(m_objectEntries, offers.size());
    for (std::size_t i = 0; i < offers.size(); ++i)
        m_objectEntries[i]->Setup(offers[i].first, offers[i].second);
}

void MarketObjectPanel::RefreshInfo() {
    // Works from the records the rows already hold, so a new quest's description appears only
    // after the next Setup.
    for (MarketObjectEntry* entry : m_objectEntries) entry->FillInfo();
}

BaseMarketPanel& MarketAccessoryPanel::Build(Parent shelf) {
    auto& panel = Assemble<MarketAccessoryPanel>(shelf, "Backgrounds");
    // Hangs on the panel and not in the list, so GrowList does not count it as a row.
    GameObject& note = Group(panel, "Empty", Sized(440, 300));
    Bob(Icon(note, "Icon", Top(0, 10, 140, 140), "theme"));
    Label(note, "Words", BottomBand(10, 120),
          "No background needs a potion.\nPick yours in the main game's shop.", Body(25, kCream));
    panel.m_emptyNote = note;
    return panel;
}

void MarketAccessoryPanel::Setup() {
    // Counted afresh at each Setup. This panel has no RefreshInfo of its own, so a change in
    // potions shows at the next Setup.
    const std::size_t count = ZonesThatNeedPotions().size();
    GrowList(m_accessoryEntries, count);
    for (std::size_t slot = 0; slot < count; ++slot) m_accessoryEntries[slot]->Setup(static_cast<int>(slot));
    m_emptyNote->SetActive(count == 0);
}

BaseMarketPanel& MarketCoinPanel::Build(Parent shelf) {
    return Assemble<MarketCoinPanel>(shelf, "GoldPacks");
}

void MarketCoinPanel::Setup() {
    const std::vector<MarketCoinInfo>& table = DataConfigMrg::Instance()->marketCoinInfos();
    GrowList(m_coinEntries, table.size());
    for (std::size_t i = 0; i < table.size(); ++i) m_coinEntries[i]->SetInfo(table[i]);
}

}  // namespace gravelark
