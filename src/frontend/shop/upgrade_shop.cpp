/*
 * Shows the upgrades in a recycling grid and carries a purchase from tap to receipt. A tapped cell
 * hands itself to the grid, which remembers the upgrade's model, describes it in the information
 * panel and opens that. The panel's buy event comes back to the grid, which lets the model decide
 * and pay, then redraws and records the purchase. Cells keep no upgrade of their own, since
 * scrolling binds them to others; the selection therefore points at the model in Data.
 */
#include "frontend/shop/upgrade_shop.h"

#include "data/checked.h"
#include "data/game_defines.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/shop/cell_widgets.h"
#include "frontend/shop/info_in_shop.h"
#include "frontend/shop/shortage_offers.h"
#include "frontend/widgets/back_btn_manager.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr float kUpgradeCellHeight = 136;
constexpr float kUpgradeCellGap = 10;

// A price in another currency counts the action but adds to neither total.
void CountUpgradePurchase(const VirtualPrice& price) {
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::SHOP_UPGRADE_MONSTER);
    auto& shop = LocalStatisticsTracker::Instance()->trackingData().shopData;
    if (price.name == kCoinsName) Increase(shop.amountConsumeGold, price.amount);
    if (price.name == kTokenName) Increase(shop.amountConsumeToken, price.amount);
}

}  // namespace

// The object names given here are the ones CollectViews looks up, so rename them in both places.
void UpgradeSlotViewHolder::BuildTemplate(GameObject& cell) {
    cell.AddComponent<Image>(SurfaceSprite(Surface::Card));
    cell.AddComponent<Button>().SetPressedScale(0.96f);
    GameObject& views = Group(cell, "Views");
    Icon(views, "icon", Top(0, 10, 80, 80), Sprite{});
    Label(views, "lblName", BottomBand(9, 38, 5), "", Body(17));
    Icon(views, "lock", TopRight(5, 6, 26, 26), "lock");
    Panel(views, "select", Fill(-5), Surface::Select);
    // Centres the arrow in the gap between two cells: the offset is -13 - 5 = -18, so an icon 26
    // wide spans -18 to 8, and its middle lies at -5, half of the 10 wide gap.
    Image& arrow = Icon(views, "arrowAnim", Left(-13 - kUpgradeCellGap / 2, 10, 26, 26), "next");
    arrow.SetColor(kGold);
    Pulse(arrow, 0.12f);
}

void UpgradeSlotViewHolder::CollectViews() {
    const CellWidgets views(Root());
    icon = views.Get<Image>("icon");
    txtName = views.Get<Text>("lblName");
    lockUpgrade = views.Object("lock");
    selectBorder = views.Object("select");
    arrowAnim = views.Object("arrowAnim");
    btnShowInfo = Root().GetComponent<Button>()->OnClick([this] { ShowUpgradeInfo(); });
}

void UpgradeSlotViewHolder::UpdateUpgradeItem(const UpgradeSlot& data, UIUpgradeShopScrollViewAdapter& grid) {
    // Set before CheckUnlockUpgrade, which asks the grid whether this upgrade is selected.
    m_adapter = grid;
    txtName->SetText(data.name);
    icon->SetSprite(data.icon);
    CheckUnlockUpgrade(data);
    // The arrow reaches over the cell to the left, which is always bound just before this one.
    Root().SetAsLastSibling();
}

void UpgradeSlotViewHolder::CheckUnlockUpgrade(const UpgradeSlot& data) {
    // Comes before the bought test, so that a free upgrade already looks bought the first time its
    // cell is drawn.
    data.GrantIfFree();
    const bool bought = data.HasBoughtItem();
    btnShowInfo->SetSprite(SurfaceSprite(bought ? Surface::CardGreen : Surface::Card));
    lockUpgrade->SetActive(!bought);
    selectBorder->SetActive(m_adapter->IsSelected(data));
    // The first level of a form has no cell to its left to point from, so indices 0, 4 and 8 get
    // no arrow.
    arrowAnim->SetActive(!bought && ItemIndex() % kUpgradesPerForm != 0);
}

void UpgradeSlotViewHolder::ShowUpgradeInfo() {
    m_adapter->ShowUpgradeInfo(*this);
}

void UIUpgradeShopScrollViewAdapter::Build(GameObject& section, InfoInShop& panel) {
    auto& self = Recycler<UIUpgradeShopScrollViewAdapter>(
        Panel(section, "Well", Fill(), Surface::WellNight), "upgrades", Fill(3),
        {.itemTemplate = UpgradeSlotViewHolder::BuildTemplate,
         .itemSize = {0, kUpgradeCellHeight},
         .spacing = Vector2{kUpgradeCellGap},
         .lanes = kUpgradesPerForm});
    self.panelUpgradeInfo = panel;
    panel.onUpgradeClicked.Add(self, [&self] { self.BuyUpgrade(); });
}

void UIUpgradeShopScrollViewAdapter::Start() {
    RecyclingGrid::Start();
    InitShop();
}

void UIUpgradeShopScrollViewAdapter::InitShop() {
    const std::vector<CatalogueItem>& items = Catalogue().ItemsOf(kUpgradeShop);
    for (int i = 0; i < std::min<int>(items.size(), GameDefines::MAX_SKILL_UPGRADES); ++i) {
        // A negative coin price keeps an item out of the grid. Zero passes, since such an upgrade
        // may be free.
        if (items[i].Price(Currency::Coins) >= 0) filterItems.push_back(i);
    }
    Data.Add(static_cast<int>(filterItems.size()));
    Refresh();
}

UpgradeSlot UIUpgradeShopScrollViewAdapter::CreateNewModel(int index) {
    // Turns the grid's index into the catalogue position, which the profile and the prerequisites
    // use. If position 2 were left out, index 2 would give position 3.
    const int position = filterItems[index];
    const CatalogueItem& item = Catalogue().ItemsOf(kUpgradeShop)[position];
    UpgradeSlot slot{position, std::nullopt, LoadSprite(item.icon), item.title, item.description};
    // Takes the first price above zero. With none, currency stays empty, which marks the upgrade
    // as free.
    const auto price =
        std::ranges::find_if(item.virtualPrices, [](const VirtualPrice& p) { return p.amount > 0; });
    if (price != item.virtualPrices.end()) slot.currency = *price;
    return slot;
}

void UIUpgradeShopScrollViewAdapter::UpdateCellViewsHolder(UpgradeSlotViewHolder& cell) {
    cell.UpdateUpgradeItem(Data[cell.ItemIndex()], *this);
}

void UIUpgradeShopScrollViewAdapter::ShowUpgradeInfo(const UpgradeSlotViewHolder& cell) {
    // IsSelected compares addresses, so this pointer holds only as long as Data keeps its elements
    // in place.
    currentSelectedSlot = &Data[cell.ItemIndex()];
    Refresh();
    // Hides a panel that may still be open on another upgrade without animation, so that its text
    // does not change in view.
    HideView(InfoInShop::kView, ViewChange::Instant);
    panelUpgradeInfo->Describe(*currentSelectedSlot);
    ShowView(InfoInShop::kView);
}

void UIUpgradeShopScrollViewAdapter::BuyUpgrade() {
    // Leaves when nothing is selected or the model refuses, so a failed purchase changes no
    // counter and plays no sound.
    if (!currentSelectedSlot || !currentSelectedSlot->BuyUpgrade()) return;
    if (BackBtnManager* back = BackBtnManager::Instance()) back->RemoveView(InfoInShop::kView);
    Refresh();
    panelUpgradeInfo->Describe(*currentSelectedSlot);
    HideView(InfoInShop::kView);
    Gameplay::Instance()->UpdateBonusLevel(currentSelectedSlot->itemIndex);
    // The currency is present here, because the model's BuyUpgrade returns false without one.
    CountUpgradePurchase(*currentSelectedSlot->currency);
    SFXManager::Instance().PlaySound(TypeSound::Purchase_Button);
}

}  // namespace gravelark
