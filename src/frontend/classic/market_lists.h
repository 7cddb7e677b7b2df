// The market's three plain lists: objects, backgrounds and gold packs.
#pragma once

#include "data/config/config_records.h"
#include "frontend/classic/market_panel.h"

namespace gravelark {

// A row with a price, which opens on a buy button.
class PricedRow : public CollapsibleRow {
public:
    // Valid only after BuildPrices has run, which Assemble sees to before handing out the row.
    Button& buyButton() const { return *m_buyButton; }
    // Does nothing by default, which suits rows that only inform.
    virtual void OnBuyItem() {}

protected:
    // An open row is 160 + 100 = 260 high.
    PricedRow() : CollapsibleRow(100) {}

    // Rows are made through this and not by AddComponent alone, because the card and price parts
    // need the object that the constructor does not yet use.
    template <class Row>
    static Row& Assemble(GameObject& object, std::string_view currencyIcon, kit::Tone tone) {
        Row& row = object.AddComponent<Row>();
        row.BuildPrices(currencyIcon, tone);
        return row;
    }

    // The same price twice: on the closed row's pill and on the open row's button. Setups must
    // write both.
    Handle<Text> m_priceSmallText, m_priceBigText;

private:
    void BuildPrices(std::string_view currencyIcon, kit::Tone tone);

    Handle<Button> m_buyButton;
};

class MarketObjectEntry : public PricedRow {
public:
    static MarketObjectEntry& Build(GameObject& object);

    // A multipack of 1 is a single item, shown without a count.
    void Setup(const MarketObjectInfo& marketObjectInfo, int multipack);
    void FillInfo();
    void OnBuyItem() override;

private:
    MarketObjectInfo m_marketObjectInfo;
    int m_multipack = 1;
};

// Tells what a background needs; there is nothing to buy.
class MarketAccessoryEntry : public PricedRow {
public:
    static MarketAccessoryEntry& Build(GameObject& object);

    // Counts among the zones that need potions.
    void Setup(int slot);
};

class MarketCoinEntry : public PricedRow {
public:
    static MarketCoinEntry& Build(GameObject& object);

    void SetInfo(const MarketCoinInfo& marketCoinInfo);
    void OnBuyItem() override;

private:
    // Private here, yet still reached through the base class on each step of the animation.
    void SetOpenness(float t) override;

    MarketCoinInfo m_marketCoinInfo;
};

class MarketObjectPanel : public BaseMarketPanel {
public:
    static BaseMarketPanel& Build(kit::Parent shelf);
    static MarketObjectInfo CreatSkipMissionInfo(int slot);

    void Setup() override;
    void RefreshInfo() override;

private:
    // Grows but never shrinks; surplus rows are switched off and used again.
    std::vector<Handle<MarketObjectEntry>> m_objectEntries;
};

class MarketAccessoryPanel : public BaseMarketPanel {
public:
    static BaseMarketPanel& Build(kit::Parent shelf);

    void Setup() override;

private:
    std::vector<Handle<MarketAccessoryEntry>> m_accessoryEntries;
    // Shown only when the list has no rows.
    Handle<GameObject> m_emptyNote;
};

class MarketCoinPanel : public BaseMarketPanel {
public:
    static BaseMarketPanel& Build(kit::Parent shelf);

    void Setup() override;

private:
    std::vector<Handle<MarketCoinEntry>> m_coinEntries;
};

}  // namespace gravelark
