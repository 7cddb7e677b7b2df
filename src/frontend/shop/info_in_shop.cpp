/*
 * Builds the upgrade panel twice, once for each orientation, and fills both copies from one
 * `UpgradeSlot`. `Build` makes the view and its widgets, and `Describe` may then be called as
 * often as the shown upgrade changes. A bought upgrade shows only its mark; otherwise the panel
 * shows conditions, price and button. Buying is not done here: a click is passed on through
 * `onUpgradeClicked`.
 */
#include "frontend/shop/info_in_shop.h"

#include "foundation/number_format.h"
#include "frontend/shop/shortage_offers.h"
#include "frontend/widgets/back_btn_manager.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"

namespace gravelark {

using namespace kit;

InfoInShop& InfoInShop::Build(GameObject& canvas) {
    View& view = BackBtnManager::AddPopup(canvas, kView);
    InfoInShop& self = view.GetObject().AddComponent<InfoInShop>();
    self.m_view = view;
    BuildPages(view, [&self](const Page& page) {
        // `Field` picks the member that belongs to the page's orientation, so this body serves
        // both copies.
        Upgrade_Element& element = page.Field(self.m_portrail, self.m_landscape);
        element.Build(page);
        element.upgradeButton->OnClick([&self] { self.onUpgradeClicked(); });
    });
    return self;
}

// Both copies are filled, whichever is on screen, so a turn of the device finds the other one up
// to date.
void InfoInShop::Describe(const UpgradeSlot& upgrade) {
    m_portrail.Describe(upgrade);
    m_landscape.Describe(upgrade);
}

GameObject& InfoInShop::Panel() const {
    return *(IsPortrait(Screen::Size()) ? m_portrail : m_landscape).panel;
}

void InfoInShop::Upgrade_Element::Build(const Page& page) {
    panel = kit::Panel(page, "panelUpgrade", page.Pick(Bottom(0, 14, 500, 432), Right(14, -36, 470, 432)))
                .GetObject();
    Enters(*panel, page.Pick(ViewMotion::FromBottom, ViewMotion::FromRight));
    HidesView(IconButton(*panel, "btn_close", TopRight(4, 4, 58, 58), "close", Tone::Red));

    Image& plate = kit::Panel(*panel, "Plate", TopLeft(30, 30, 124, 124), Surface::CardNight);
    currentUpgrade = Icon(plate, "Upgrade", Fill(12, 10, 12, 14), Sprite{});
    currentUpgradeName = Label(*panel, "Name", Fill(168, 28, 66, 362), "", Outlined(30, kGold).Left());
    txtDescription = Label(*panel, "Description", Fill(168, 74, 28, 268), "", Body(21).Left().Top());
    BuildConditions();

    priceBox = Group(*panel, "Price", BottomLeft(34, 40, 180, 52));
    // Both icons share one place, and `Describe` shows one of them by currency.
    iconCoin = Icon(*priceBox, "Coin", Left(0, 0, 50, 50), "gold");
    iconToken = Icon(*priceBox, "Token", Left(0, 0, 50, 50), "gem");
    txtPrice = Label(*priceBox, "Label", Fill(58, 0, 0, 0), "", Outlined(34).Left());
    upgradeButton = TextButton(*panel, "btn_upgrade", BottomRight(30, 32, 210, 68), "UPGRADE");

    // Covers the area of the conditions, price and button, which are hidden when this is shown.
    boughtMark = Group(*panel, "Bought", Fill(30, 170, 30, 34));
    Icon(*boughtMark, "Medal", Top(0, 20, 120, 120), "medal_gold");
    Label(*boughtMark, "Label", BottomBand(24, 48), "IT'S YOURS!", Outlined(34, kLime));
}

void InfoInShop::Upgrade_Element::BuildConditions() {
    conditionRequire = kit::Panel(*panel, "Requirements", TopBand(168, 154, 28), Surface::Well).GetObject();
    titleRequire = Label(*conditionRequire, "Title", TopBand(6, 26, 10), "", Body(19, kBrown));
    GameObject& row = Row(*conditionRequire, "Conditions", Fill(6, 32, 6, 4), {4});
    titlePreUpgrade =
        Label(row, "titlePreUpgrade", Sized(130, 100), "The level before this one", Body(21, kRed));
    // The widgets for the largest number of conditions are made once; `CheckConditionInUpgrade`
    // hides those that an upgrade does not use.
    for (Condition& condition : conditions) {
        GameObject& root = Group(row, "Condition", Sized(128, 108));
        condition = {root, Icon(root, "Icon", Top(0, 2, 76, 76), Sprite{}),
                     Label(root, "Name", BottomBand(2, 26), "", Body(19)),
                     Icon(root, "Mark", TopRight(12, 48, 34, 34), Sprite{})};
    }
}

void InfoInShop::Upgrade_Element::Describe(const UpgradeSlot& upgrade) const {
    currentUpgrade->SetSprite(upgrade.icon);
    currentUpgradeName->SetText(upgrade.name);
    txtDescription->SetText(upgrade.description);

    const bool bought = upgrade.HasBoughtItem();
    boughtMark->SetActive(bought);
    for (GameObject* part : {&upgradeButton->GetObject(), priceBox.Get(), conditionRequire.Get()})
        part->SetActive(!bought);
    // The parts filled below are hidden for a bought upgrade, so they may keep their old contents.
    if (bought) return;

    CheckConditionInUpgrade(upgrade);
    // A block by the previous level is enough to disable the button, even where `CanUpgrade`
    // agrees.
    upgradeButton->SetInteractable(!upgrade.HasBlock() && upgrade.CanUpgrade());
    if (!upgrade.currency) return;
    iconCoin->GetObject().SetActive(upgrade.currency->name == kCoinsName);
    // Any currency other than coins is drawn with the token's icon.
    iconToken->GetObject().SetActive(upgrade.currency->name != kCoinsName);
    txtPrice->SetText(FormatN0(upgrade.currency->amount));
}

void InfoInShop::Upgrade_Element::CheckConditionInUpgrade(const UpgradeSlot& upgrade) const {
    const std::span<const TypeConditionIndex> needed = upgrade.Conditions();
    // An empty list of conditions is not enough: an upgrade blocked by its previous level still
    // needs something.
    const bool needsNothing = needed.empty() && !upgrade.HasBlock();
    titleRequire->SetText(needsNothing ? "Ready to buy: nothing else is needed." : "REQUIRES");
    // With no conditions to show, the title fills the whole box; otherwise it goes back to the
    // line above them. It is placed each time because the last upgrade may have left it the other
    // way.
    Put(*titleRequire, needsNothing ? Fill(10) : TopBand(6, 26, 10));
    titlePreUpgrade->GetObject().SetActive(upgrade.HasBlock());

    const UpgradeConfig& config = *UpgradeConfig::instance();
    for (std::size_t k = 0; k < conditions.size(); ++k) {
        // Runs over all the widgets, not just the needed conditions. With two conditions, indexes
        // 0 and 1 are looked up, and from 2 on the entry is null and the widget is hidden.
        const ConditionUpgrade* entry = k < needed.size() ? config.FindUpgrade(needed[k]) : nullptr;
        conditions[k].root->SetActive(entry != nullptr);
        if (!entry) continue;
        const bool met = IsUpgradeBought(needed[k]);
        conditions[k].image->SetSprite(config.FindSpriteOfCondition(needed[k]));
        // The catalogue must have an item for the `nameUpgrade` of each configured condition, as
        // the result is used untested.
        conditions[k].name->SetText(Catalogue().FindItem(entry->nameUpgrade)->title);
        conditions[k].mark->SetSprite(IconSprite(met ? "check" : "lock"));
        conditions[k].mark->SetColor(met ? kLime : kWhite);
    }
}

}  // namespace gravelark
