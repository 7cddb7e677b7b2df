// The market's bird tab: every bird by kind, the two equipped slots, and the doors to eggs and fusion.
#pragma once

#include <array>

#include "frontend/classic/bird_widgets.h"
#include "frontend/classic/market_panel.h"

namespace gravelark {

class MarketBirdKindHeader : public Component {
public:
    static MarketBirdKindHeader& Build(GameObject& list);

    Text& kindNameText() const { return *m_kindNameText; }

private:
    Handle<Text> m_kindNameText;
};

class MarketBirdEntry : public CollapsibleRow {
public:
    MarketBirdEntry() : CollapsibleRow(160) {}

    static MarketBirdEntry& Build(GameObject& object);

    void Setup(int birdId);
    void FillInfo();

    // The row itself does nothing: birds are not sold singly, and the panel binds the two buttons.
    void OnBuyItem() {}
    void OnEquip() {}
    void OnUnequip() {}

    Button& equipButton() const { return *m_equipButton; }
    Button& unequipButton() const { return *m_unequipButton; }

private:
    EggPips m_pips;
    Handle<Text> m_levelText;
    Handle<GameObject> m_equippedMark;
    Handle<Button> m_equipButton, m_unequipButton;
    int m_birdId = 0;
};

class MarketBirdPanel : public BaseMarketPanel {
public:
    static BaseMarketPanel& Build(kit::Parent shelf);

    void Setup() override;
    void RefreshInfo() override;

    void OnBuyButtonClicked();
    void OnFusionButtonClicked();
    // Into the first empty slot, if there is one.
    void OnEquipBird(int birdId);
    void OnUnequipBird(int birdId);
    void ReloadEquipedBird();

private:
    struct Perch {
        Handle<Image> picture;
        Handle<Text> name;
        Handle<Text> vacancy;
    };

    static Perch BuildPerch(GameObject& place);
    void BuildRows();

    std::vector<Handle<MarketBirdEntry>> m_birdEntries;
    std::array<Perch, 2> m_slots;
};

}  // namespace gravelark
