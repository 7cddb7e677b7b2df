// The market's upgrade tab: four tiles for each form, and the detail in which one is bought.
#pragma once

#include "frontend/classic/market_panel.h"

namespace gravelark {

using FocusSkillCallback = std::function<void(int upgrade)>;

// One tile, built blank. SetInfo ties it to a slot of the table and may be called again.
class MarketUpgradeEntry : public Component {
public:
    static MarketUpgradeEntry& Build(kit::Parent group, int position);

    void SetInfo(int slot, const FocusSkillCallback& focusSkillCB);
    Button& button() const { return *m_button; }

private:
    Handle<Button> m_button;
    Handle<Image> m_iconImage;
    Handle<Text> m_nameText, m_potionRequiteText;
    Handle<GameObject> m_lockLayer;
};

// One form's row. Its tiles are made once, and Setup only gives them new contents.
class MarketUpgradeGroup : public Component {
public:
    static MarketUpgradeGroup& Build(GameObject& object);

    void Setup(int groupIdx, const FocusSkillCallback& focusSkillCB);

private:
    std::vector<Handle<MarketUpgradeEntry>> m_upgradeEntries;
};

class MarketUpgradePanel : public BaseMarketPanel {
public:
    static BaseMarketPanel& Build(kit::Parent shelf);

    void Setup() override;
    void OnFocusSkill(int idx);
    void OnBuySkill();
    void HideFocusSkillLayer();
    // Returns whether a detail was open, which tells the caller if the back key has been used up.
    bool CloseDetail() override;

private:
    void BuildDetail();

    std::vector<Handle<MarketUpgradeGroup>> m_upgradeGroups;
    // The full layer contains the other two, and opening a detail activates just one of those.
    Handle<GameObject> m_fullDetailLayer, m_fullDetailSmallLayer, m_fullDetailBigLayer;
    Handle<Text> m_titleText, m_smallDescText, m_bigDescText, m_priceText;
    Handle<Image> m_detailIcon;
    // Index of the upgrade in the open detail, or -1 while it is closed.
    int m_focusingUpgradeIdx = -1;
};

}  // namespace gravelark
