// The older menu's market: five tabs under the counters of potions, gold and gems.
#pragma once

#include <array>
#include <optional>

#include "frontend/classic/classic_screen.h"

namespace gravelark {

class BaseMarketPanel;

class MarketScreen : public ClassicScreen {
public:
    static constexpr int kTabs = 5;

    static void Build(GameObject& object);

    // Sets every panel up afresh, and opens the first tab.
    void Show();
    void OnShowTab(int tab);
    void RefreshInfo();
    void OnBackKey() override;

private:
    struct Counter {
        Handle<Text> label;
        std::optional<int> last;
    };

    void BuildHeader();
    void BuildTabs();
    void Update() override;

    std::array<Handle<Button>, kTabs> m_tabButtons;
    std::array<Handle<BaseMarketPanel>, kTabs> m_marketPanels;
    Counter m_potion, m_coin, m_gem;
};

}  // namespace gravelark
