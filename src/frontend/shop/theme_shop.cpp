/*
 * Lists the catalogue's themes in recycled rows, and lets the player buy one with gems and equip
 * one that is owned. The list makes a `ThemeSlot` for an index and hands it to a row, which keeps
 * a copy. Ownership and the current choice are not in that copy: rows read them from `GameData()`,
 * so they must be drawn again after a change. The list remembers the row that has the border, so
 * that equipping another can clear it.
 */
#include "frontend/shop/theme_shop.h"

#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/controls.h"
#include "foundation/number_format.h"
#include "frontend/shop/cell_widgets.h"
#include "frontend/shop/shortage_offers.h"
#include "platform/tween/tween.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr Vector2 kThemeRowSize{432, 176};
constexpr float kBorderFadeSeconds = 0.3f;
constexpr int kBorderBlinks = 2;
constexpr Color kLockedThemeTint{0.62f, 0.6f, 0.72f, 1};

}  // namespace

// `CollectViews` finds these parts by name, so a name changed here has to change there too.
void ThemeSlotViewHolder::BuildTemplate(GameObject& row) {
    Icon(row, "icon", Fill(), Sprite{});
    TouchArea(row, "SelectBtn");
    Label(row, "lblName", BottomLeft(18, 10, 264, 44), "", Outlined(30).Left());
    Icon(row, "lock", At(0, 18, 64, 64), "lock");
    TextButton(row, "btn_buy", BottomRight(12, 12, 128, 58), "0", Tone::Blue, "gem");
    // The border reaches 5 beyond the row on each side. Two neighbours together take 10 of the 12
    // that the list leaves between rows.
    Icon(Panel(row, "select", Fill(-5), Surface::Select), "current", BottomRight(20, 18, 52, 52), "check")
        .SetColor(kLime);
}

void ThemeSlotViewHolder::CollectViews() {
    const CellWidgets views(Root());
    themeBG = views.Get<Image>("icon");
    lockIcon = views.Object("lock");
    selectBorder = views.Get<Image>("select");
    lbName = views.Get<Text>("lblName");
    price = views.Get<Text>("btn_buy");
    // The handlers read `Data` when tapped, so a row that has been given another theme buys or
    // equips the one it shows now.
    btnBuy = views.Wire("btn_buy", [this] { BuyTheme(); });
    views.Wire("SelectBtn", [this] { Equip(); });
}

void ThemeSlotViewHolder::UpdateViews(const ThemeSlot& p, UIThemeShopSrollViewAdapter& list) {
    // This has to come before `CheckUnlockTheme`, which looks up ownership by `Data.index`.
    Data = p;
    themeShopAdapter = list;
    lbName->SetText(p.name);
    price->SetText(FormatN0(p.currency.amount));
    themeBG->SetSprite(p.icon);
    CheckUnlockTheme();
}

bool ThemeSlotViewHolder::IsOwned() const {
    // There is no range check, so the index must lie within the profile's list. `InitShop` keeps
    // it below `MAX_THEME`.
    return GameData().ownThemes()[Data.index];
}

bool ThemeSlotViewHolder::IsCurrent() const {
    return GameData().indexCurrentThemeSelect() == Data.index;
}

void ThemeSlotViewHolder::CheckUnlockTheme() {
    lockIcon->SetActive(!IsOwned());
    btnBuy->GetObject().SetActive(!IsOwned());
    themeBG->SetColor(IsOwned() ? kWhite : kLockedThemeTint);
    ShowSelectBorder(IsOwned() && IsCurrent());
}

void ThemeSlotViewHolder::ShowSelectBorder(bool visible) {
    // A blink that was cut short leaves the border half faded.
    selectBorder->SetAlpha(1);
    selectBorder->GetObject().SetActive(visible);
    // The current theme keeps a steady border. Any other fades out and back, and the last tween
    // restores full alpha.
    if (!visible || IsCurrent()) return;
    Tween::Alpha(*selectBorder, 0, kBorderFadeSeconds).Loop(kBorderBlinks).Unscaled().OnComplete([this] {
        Tween::Alpha(*selectBorder, 1, kBorderFadeSeconds).Unscaled();
    });
}

void ThemeSlotViewHolder::Equip() {
    if (!IsOwned()) return;
    // This comes before the index changes, because a theme that is already current does not blink.
    ShowSelectBorder(true);
    GameData().SetIndexCurrentThemeSelect(Data.index);
    // By now the row is current, so the second `ShowSelectBorder(true)` that this causes starts no
    // further blink.
    themeShopAdapter->ShowVisibleBorder(*this);
    Gameplay::Instance()->GetTheme(true);
}

void ThemeSlotViewHolder::BuyTheme() {
    // Ownership is tested first, so a theme is not charged for twice. When gems are short,
    // `TryPay` opens the offer and nothing here changes.
    if (IsOwned() || !TryPay(Data.currency)) return;
    // The flag is set before `CheckUnlockTheme`, which reads it to remove the lock and the buy
    // button, and before the save. Buying does not equip: that takes a tap on the row.
    GameData().ownThemes()[Data.index] = true;
    CheckUnlockTheme();
    QuestMgr::SignalAction("market_buy");
    LocalPlayerProfile::Instance()->SaveCommonData();
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::SHOP_BUY_THEME, Data.currency.amount);
}

void UIThemeShopSrollViewAdapter::Build(GameObject& section) {
    Recycler<UIThemeShopSrollViewAdapter>(Panel(section, "Well", Fill(), Surface::WellNight), "themes",
                                          Fill(3),
                                          {.itemTemplate = ThemeSlotViewHolder::BuildTemplate,
                                           .itemSize = kThemeRowSize,
                                           .spacing = {12, 12},
                                           .padding = 10,
                                           .lanes = 0});
}

void UIThemeShopSrollViewAdapter::Start() {
    // `InitShop` adds only a number of items, so the list needs to know beforehand how to make
    // each one from its index.
    Parameters().Data.SetCreator(CreateNewModel);
    RecyclingList::Start();
    InitShop();
}

void UIThemeShopSrollViewAdapter::InitShop() {
    // The rows are about to be filled anew; `UpdateViewsHolder` sets this again when it meets the
    // current theme.
    prevSelectedSlot = nullptr;
    // Catalogue items past `MAX_THEME` are left out, and a shorter catalogue gives a shorter list.
    const int count = std::min<int>(Catalogue().ItemsOf(kThemeShop).size(), GameDefines::MAX_THEME);
    Parameters().Data.Clear();
    Parameters().Data.Add(count);
    ResetItems(count);
}

ThemeSlot UIThemeShopSrollViewAdapter::CreateNewModel(int index) {
    const CatalogueItem& item = Catalogue().ItemsOf(kThemeShop)[index];
    return {index, item.virtualPrices[ToInt(Currency::Token)], LoadSprite(item.icon), item.title};
}

void UIThemeShopSrollViewAdapter::UpdateViewsHolder(ThemeSlotViewHolder& row) {
    row.UpdateViews(Parameters().Data[row.ItemIndex()], *this);
    // A remembered row may since have been given another theme. That does no harm, as its border
    // is already hidden and hiding it again changes nothing.
    if (row.IsCurrent()) prevSelectedSlot = &row;
}

void UIThemeShopSrollViewAdapter::ShowVisibleBorder(ThemeSlotViewHolder& row) {
    if (prevSelectedSlot && prevSelectedSlot != &row) prevSelectedSlot->ShowSelectBorder(false);
    row.ShowSelectBorder(true);
    prevSelectedSlot = &row;
}

}  // namespace gravelark
