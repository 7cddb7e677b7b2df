/*
 * Shows the upgrade table as rows of tiles, one row to a form, and sells upgrades from a detail
 * dialog. Setup makes the rows and hands each tile a callback; a pressed tile leads through it to
 * OnFocusSkill, which remembers the index and fills the dialog. OnBuySkill takes that index,
 * checks it again, pays, sets the profile's flag and runs Setup to redraw the tiles. The helpers
 * at the top hold the rules for what is bought, locked or on sale, and tiles and dialog both
 * follow them.
 */
#include "frontend/classic/market_upgrades.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "foundation/kit/screens.h"
#include "foundation/utility/text.h"
#include "frontend/classic/main_menu.h"
#include "platform/clients/product_catalogue.h"

namespace gravelark {
namespace {

using namespace kit;

const std::vector<MarketUpgradeInfo>& UpgradeTable() {
    return DataConfigMrg::Instance()->marketUpgradeInfos();
}

// Forms lie one after another in the table, so with four upgrades to a form the indices 0, 4 and 8
// are base upgrades.
bool IsBaseUpgrade(int idx) {
    return idx % kUpgradesPerForm == 0;
}

bool IsUpgradeBought(int idx) {
    return ValueAt(GameData().boughtSkillUpgrades(), idx);
}

bool HasPotionsFor(int idx) {
    return GameData().potion() >= UpgradeTable()[idx].PotionRequire;
}

// The previous upgrade stops blocking once it is bought, or once it is free and its potion
// requirement is met. With a previous requirement of 50 and a price of 0, holding 50 potions is
// enough; with a price of 100 it must be bought. `idx` must lie in the table.
bool IsLockedByPrevious(int idx) {
    if (IsBaseUpgrade(idx)) return false;
    const int previous = idx - 1;
    return !IsUpgradeBought(previous) && (!HasPotionsFor(previous) || UpgradeTable()[previous].Price != 0);
}

// An upgrade beyond the profile's flags could be paid for but not kept.
bool IsUpgradeOffered(int idx) {
    // The bounds checks come first because the later ones index the table directly. Base upgrades
    // are refused here whatever the player holds.
    return HasIndex(UpgradeTable(), idx) && HasIndex(GameData().boughtSkillUpgrades(), idx) &&
           !IsBaseUpgrade(idx) && !IsUpgradeBought(idx) && !IsLockedByPrevious(idx) && HasPotionsFor(idx);
}

Sprite UpgradeIcon(int idx) {
    // Catalogue items are matched to upgrades by position, and an index with no item gets the
    // clock icon.
    const CatalogueItem* item = ElementAt(Catalogue().ItemsOf(kUpgradeShop), idx);
    return IconSprite(item ? item->icon : "clock");
}

}  // namespace

MarketUpgradeEntry& MarketUpgradeEntry::Build(Parent group, int position) {
    // The cast keeps this from being an integer division: with four tiles, position 1 spans 0.25
    // to 0.5 of the width.
    const float left = static_cast<float>(position) / kUpgradesPerForm;
    Button& tile = CardButton(group, "tile_" + std::to_string(position),
                              Share({left, 0}, {left + 1.f / kUpgradesPerForm, 1}, 2));
    auto& entry = tile.GetObject().AddComponent<MarketUpgradeEntry>();
    entry.m_button = tile;
    entry.m_iconImage = Icon(tile, "Icon", Top(0, 10, 78, 78), Sprite{});
    entry.m_nameText = Label(tile, "Name", TopBand(88, 28, 7), "", Body(20));
    entry.m_potionRequiteText = Label(tile, "Requirement", BottomBand(13, 20, 7), "", Body(15, kBrown));
    entry.m_lockLayer = Icon(tile, "Lock", Top(32, 48, 40, 40), "lock").GetObject();
    return entry;
}

void MarketUpgradeEntry::SetInfo(int slot, const FocusSkillCallback& focusSkillCB) {
    const MarketUpgradeInfo& info = UpgradeTable()[slot];
    m_nameText->SetText(info.Name);
    m_iconImage->SetSprite(UpgradeIcon(slot));
    m_button->SetSprite(SurfaceSprite(IsUpgradeBought(slot) ? Surface::CardGreen : Surface::Card));
    // A base tile loses its lock as soon as the potions suffice. Any other tile keeps it until
    // bought, even while it is on sale.
    m_lockLayer->SetActive(IsBaseUpgrade(slot) ? !HasPotionsFor(slot) : !IsUpgradeBought(slot));
    if (IsLockedByPrevious(slot)) {
        m_potionRequiteText->SetText("LockByPrev");
    } else {
        m_potionRequiteText->SetText(HasPotionsFor(slot) ? "" : std::to_string(info.PotionRequire));
    }
    // Setup fills the same tiles again after a purchase. Without the clearing, old handlers would
    // pile up and one press would open the detail several times.
    button().onClick.Clear();
    button().OnClick([focusSkillCB, slot] { focusSkillCB(slot); });
}

MarketUpgradeGroup& MarketUpgradeGroup::Build(GameObject& object) {
    Put(object, Sized(480, 152));
    auto& group = object.AddComponent<MarketUpgradeGroup>();
    for (int k = 0; k < kUpgradesPerForm; ++k)
        group.m_upgradeEntries.emplace_back(MarketUpgradeEntry::Build(object, k));
    return group;
}

void MarketUpgradeGroup::Setup(int groupIdx, const FocusSkillCallback& focusSkillCB) {
    int slot = groupIdx * kUpgradesPerForm;
    for (MarketUpgradeEntry* entry : m_upgradeEntries) {
        const bool exists = HasIndex(UpgradeTable(), slot);
        // The last row may run past the table: with 10 upgrades in fours, row 2 covers 8 to 11 and
        // hides the tiles for 10 and 11.
        entry->GetObject().SetActive(exists);
        if (exists) entry->SetInfo(slot, focusSkillCB);
        ++slot;
    }
}

BaseMarketPanel& MarketUpgradePanel::Build(Parent shelf) {
    auto& panel = Assemble<MarketUpgradePanel>(shelf, "Upgrades");
    Label(panel.ContentHolder(), "Note", Sized(480, 34), "First ranks are sold in the main game's shop.",
          Body(20, kCream));
    panel.BuildDetail();
    return panel;
}

void MarketUpgradePanel::BuildDetail() {
    // On the market itself, so that it dims the whole screen.
    m_fullDetailLayer = Group(*GetObject().GetComponentInParent<View>(), "UpgradeDetail");
    const DialogParts dialog = Dialog(*m_fullDetailLayer, At(0, -14, 470, 440), "");
    dialog.close->OnClick([this] { HideFocusSkillLayer(); });
    m_titleText = dialog.title;
    m_detailIcon = Icon(dialog, "Icon", Top(0, 8, 120, 120), Sprite{});

    // Small holds the description alone, Big the description above the buy button; OnFocusSkill
    // shows one of them.
    m_fullDetailSmallLayer = Group(dialog, "Small", Fill(0, 136, 0, 0));
    m_smallDescText = Label(*m_fullDetailSmallLayer, "Description", Fill(6), "", Body(27));
    m_fullDetailBigLayer = Group(dialog, "Big", Fill(0, 132, 0, 0));
    m_bigDescText = Label(*m_fullDetailBigLayer, "Description", Fill(6, 0, 6, 100), "", Body(25));
    Button& buy =
        TextButton(*m_fullDetailBigLayer, "btn_buy", Bottom(0, 0, 260, 92), "-", Tone::Gold, "gold");
    m_priceText = LabelOf(buy.OnClick([this] { OnBuySkill(); }));
    m_priceText->SetFontSize(29);
}

void MarketUpgradePanel::Setup() {
    // Rounds up so that a part-filled form still gets a row: 10 upgrades in fours give (10 + 3) /
    // 4 = 3.
    const int groups = (static_cast<int>(UpgradeTable().size()) + kUpgradesPerForm - 1) / kUpgradesPerForm;
    GrowList(m_upgradeGroups, groups);
    for (int g = 0; g < groups; ++g) m_upgradeGroups[g]->Setup(g, [this](int idx) { OnFocusSkill(idx); });
    HideFocusSkillLayer();
}

void MarketUpgradePanel::OnFocusSkill(int idx) {
    const MarketUpgradeInfo& info = UpgradeTable()[idx];
    // The buy button passes no index, so OnBuySkill reads it from here.
    m_focusingUpgradeIdx = idx;
    m_fullDetailLayer->SetActive(true);
    m_titleText->SetText(info.Name);
    m_detailIcon->SetSprite(UpgradeIcon(idx));

    const bool offered = IsUpgradeOffered(idx);
    m_fullDetailBigLayer->SetActive(offered);
    m_fullDetailSmallLayer->SetActive(!offered);
    (offered ? m_bigDescText : m_smallDescText)->SetText(info.Desc);
    m_priceText->SetText(UtilityHandler::FormatThousandSeparator(info.Price) + "\nBuy");
}

void MarketUpgradePanel::HideFocusSkillLayer() {
    m_fullDetailLayer->SetActive(false);
    m_focusingUpgradeIdx = -1;
}

bool MarketUpgradePanel::CloseDetail() {
    // Must be read before the hiding, which clears it.
    const bool wasOpen = m_fullDetailLayer->ActiveSelf();
    HideFocusSkillLayer();
    return wasOpen;
}

void MarketUpgradePanel::OnBuySkill() {
    const int idx = m_focusingUpgradeIdx;
    MainMenu* menu = MainMenu::Instance();
    // The offer check precedes the price lookup, so the -1 of a closed detail or an upgrade bought
    // meanwhile never reaches the table.
    if (!menu || !IsUpgradeOffered(idx) || !menu->HasGold(UpgradeTable()[idx].Price)) return;
    QuestMgr::SignalAction("market_buy");
    MainMenu::PayGold(UpgradeTable()[idx].Price);
    // IsUpgradeOffered has already checked that this flag exists.
    GameData().boughtSkillUpgrades()[idx] = true;
    // Redraws every row, since this purchase may unlock the next tile, and closes the detail.
    Setup();
}

}  // namespace gravelark
