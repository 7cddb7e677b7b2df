// The view "Shop_panel_info": what an upgrade does, needs and costs. It lies over a part of the shop, which
// stays in reach around it.
#pragma once

#include <array>

#include "foundation/kit/screens.h"
#include "frontend/shop/upgrade_slot.h"
#include "run/display/run_views.h"

namespace gravelark {

class InfoInShop : public Component {
public:
    static constexpr std::string_view kView = views::kShopInfo;

    static InfoInShop& Build(GameObject& canvas);

    void Describe(const UpgradeSlot& upgrade);
    bool IsShown() const { return m_view->IsVisible(); }
    // The copy that suits the screen.
    GameObject& Panel() const;

    Event<> onUpgradeClicked;

private:
    struct Condition {
        Handle<GameObject> root;
        Handle<Image> image;
        Handle<Text> name;
        Handle<Image> mark;
    };

    // The widgets of one orientation.
    struct Upgrade_Element {
        void Build(const kit::Page& page);
        void BuildConditions();
        void Describe(const UpgradeSlot& upgrade) const;
        void CheckConditionInUpgrade(const UpgradeSlot& upgrade) const;

        Handle<GameObject> panel, conditionRequire, priceBox, boughtMark;
        Handle<Image> currentUpgrade, iconCoin, iconToken;
        Handle<Text> currentUpgradeName, txtDescription, titleRequire, titlePreUpgrade, txtPrice;
        Handle<Button> upgradeButton;
        std::array<Condition, UpgradeConfig::kMostConditions> conditions;
    };

    Handle<View> m_view;
    Upgrade_Element m_portrail;
    Upgrade_Element m_landscape;
};

}  // namespace gravelark
