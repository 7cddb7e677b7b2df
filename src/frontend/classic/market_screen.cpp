/*
 * Lays out a screen with five tabs above one shelf, and keeps its counters in step with the
 * profile. A button and a panel with the same index belong together: pressing the button calls
 * OnShowTab, which leaves just that panel active. Show is the way in, since it sets the panels up
 * before one is seen. Update polls the profile for the counters, and the back key is offered to
 * the panels before it closes the screen.
 */
#include "frontend/classic/market_screen.h"

#include <fmt/core.h>

#include "data/profile/local_player_profile.h"
#include "foundation/utility/text.h"
#include "frontend/classic/market_birds.h"
#include "frontend/classic/market_lists.h"
#include "frontend/classic/market_upgrades.h"

namespace gravelark {
namespace {

using namespace kit;

struct MarketTab {
    const char* name;
    const char* icon;
    const char* caption;
};

// The order must match m_marketPanels in Build, because OnShowTab uses one index for both.
constexpr std::array<MarketTab, MarketScreen::kTabs> kMarketTabs{{
    {"tab_objects", "ticket", "OBJECTS"},
    {"tab_backgrounds", "theme", "SCENERY"},
    {"tab_upgrades", "upgrade", "UPGRADES"},
    {"tab_birds", "egg", "BIRDS"},
    {"tab_gold", "gold_bag", "GOLD"},
}};

}  // namespace

void MarketScreen::Build(GameObject& object) {
    auto& market = Assemble<MarketScreen>(object, "Market");
    Backdrop(market);
    market.BuildHeader();
    market.BuildTabs();

    Image& shelf = Panel(market, "Shelf", Fill(), Surface::WellNight);
    // The first placement leaves room for a row of tabs that ends at 158 + 84 = 242, the second
    // for a column that ends at 14 + 108 = 122.
    PutBothWays(shelf, Fill(14, 252, 14, 14), Fill(132, 86, 14, 14));
    market.m_marketPanels = {MarketObjectPanel::Build(shelf), MarketAccessoryPanel::Build(shelf),
                             MarketUpgradePanel::Build(shelf), MarketBirdPanel::Build(shelf),
                             MarketCoinPanel::Build(shelf)};
}

void MarketScreen::BuildHeader() {
    Button& back =
        IconButton(*this, "btn_back", Sized(68, 68), "back", Tone::Red).OnClick([this] { Hide(); });
    PutBothWays(back, TopLeft(14, 14, 68, 68), TopLeft(34, 10, 68, 68));
    GameObject& title = Group(*this, "Heading");
    PutBothWays(title, Top(0, 12, 320, 80), TopLeft(126, 8, 270, 80));
    Ribbon(title, "Title", TopBand(0, 76), "MARKET");

    GameObject& counters = Group(*this, "Counters");
    PutBothWays(counters, Top(0, 100, 512, 44), TopRight(14, 22, 512, 44));
    m_potion.label = Pill(counters, "potion", Left(0, 0, 152, 44), "potion");
    m_coin.label = Pill(counters, "gold", Left(158, 0, 192, 44), "gold");
    m_gem.label = Pill(counters, "gem", Right(0, 0, 156, 44), "gem");
}

void MarketScreen::BuildTabs() {
    for (int tab = 0; tab < kTabs; ++tab) {
        const MarketTab& look = kMarketTabs[tab];
        const auto i = static_cast<float>(tab);
        Button& button = TileButton(*this, look.name, Sized(98, 84), look.icon, look.caption);
        // Subtracting 2 centres the row: the offsets run -207, -103.5, 0, 103.5, 207. A step of
        // 103.5 leaves 5.5 between tiles 98 wide.
        PutBothWays(button, Top((i - 2) * 103.5f, 158, 98, 84), TopLeft(14, 86 + i * 89, 108, 84));
        // The open tab cannot be pressed, and stands out.
        button.SetDisabledSprite(ButtonSprite(Tone::Green));
        m_tabButtons[tab] = button.OnClick([this, tab] { OnShowTab(tab); });
    }
}

void MarketScreen::Show() {
    Open();
    for (BaseMarketPanel* panel : m_marketPanels) panel->Setup();
    OnShowTab(0);
    Update();
}

void MarketScreen::OnShowTab(int tab) {
    for (int i = 0; i < kTabs; ++i) {
        m_tabButtons[i]->SetInteractable(i != tab);
        m_marketPanels[i]->GetObject().SetActive(i == tab);
    }
}

void MarketScreen::RefreshInfo() {
    for (BaseMarketPanel* panel : m_marketPanels) {
        if (panel->GetObject().ActiveSelf()) panel->RefreshInfo();
    }
}

void MarketScreen::OnBackKey() {
    // An open detail uses up the press; the next press finds none open and hides the screen.
    for (BaseMarketPanel* panel : m_marketPanels) {
        if (panel->CloseDetail()) return;
    }
    Hide();
}

void MarketScreen::Update() {
    using UtilityHandler::FormatThousandSeparator;
    const auto changed = [](Counter& counter, int value) {
        // The exchange stores the new value and returns the old one. An empty `last` differs from
        // every number, so the first check writes the label even for 0.
        return std::exchange(counter.last, value) != value;
    };
    const UserData& profile = GameData();
    if (changed(m_potion, profile.potion()))
        m_potion.label->SetText(fmt::format("Potion: {}", profile.potion()));
    if (changed(m_coin, profile.gold()))
        m_coin.label->SetText("Gold: " + FormatThousandSeparator(profile.gold()));
    if (changed(m_gem, profile.gem())) m_gem.label->SetText("Gem: " + FormatThousandSeparator(profile.gem()));
}

}  // namespace gravelark
