// What the market's tabs share: the panel, its scrolling list, and the row that opens when it is tapped.
#pragma once

#include <vector>

#include "foundation/kit/controls.h"

namespace gravelark {

class BaseMarketPanel : public Component {
public:
    // Builds the panel from the tables and the profile.
    virtual void Setup() {}
    // Rewrites its texts after a purchase.
    virtual void RefreshInfo() {}
    // For the back key. False when the panel has nothing open over the market.
    virtual bool CloseDetail() { return false; }

protected:
    // A new T that fills the shelf, with an empty list.
    template <class T>
    static T& Assemble(kit::Parent shelf, std::string_view name) {
        T& panel = kit::Group(shelf, name).AddComponent<T>();
        panel.m_list = kit::ScrollLine(panel, "List", kit::Fill(4));
        return panel;
    }

    GameObject& ContentHolder() const { return m_list->Content().GetObject(); }

    // Leaves just the first `count` rows active. Those that are lacking are made with `Row::Build(holder)`.
    template <class Row>
    void GrowList(std::vector<Handle<Row>>& rows, std::size_t count) const {
        while (rows.size() < count) {
            ContentHolder().AddChild("row_" + std::to_string(rows.size()),
                                     [&](GameObject& row) { rows.emplace_back(Row::Build(row)); });
        }
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->GetObject().SetActive(i < count);
    }

    Handle<ScrollView> m_list;
};

class CollapsibleRow : public Component {
public:
    static constexpr float kCollapsedHeight = 160;
    static constexpr float kSeconds = 0.3f;

    // Opens or closes the row. A tap while it moves is ignored.
    void OnCollapse();

protected:
    static constexpr float kTextLeft = 140;

    explicit CollapsibleRow(float growth) : m_growth(growth) {}

    // The card, its picture, its two texts and its two empty forms.
    void BuildCard();
    // For the row's setup: collapsed, at once.
    void Collapse();
    // From 0, collapsed, to 1.
    virtual void SetOpenness(float t);

    Handle<Image> m_iconImage;
    Handle<Text> m_nameText, m_descText;
    Handle<GameObject> m_smallLayer, m_bigLayer;

private:
    // Leaving the tab ends the tween, which must not leave the row busy.
    void OnDisable() override { Settle(); }
    void Settle();
    void KeepInSight();

    float m_growth;
    Handle<Transform> m_caret;
    bool m_bCollaped = true;
    bool m_bBusy = false;
};

}  // namespace gravelark
