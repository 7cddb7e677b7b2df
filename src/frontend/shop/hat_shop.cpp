/*
 * Builds the hat section: a preview beside or above a well that holds four grids, one for each
 * currency, with a tab for each. When a grid starts, it walks the catalogue's hat group and keeps
 * the positions of the hats it can list; each model is then made from such a position. All four
 * grids share the one preview, so a hat tried in any of them lands on the same zombie.
 */
#include "frontend/shop/hat_shop.h"

#include "data/game_defines.h"
#include "foundation/kit/kit.h"
#include "frontend/widgets/tab_controller.h"

namespace gravelark {
namespace {

using namespace kit;

template <class GridType>
void AddHatGrid(Parent well, TabController& tabs, UIZombieHatAvatar& preview, const std::string& way,
                std::string_view icon) {
    HatShopGrid& grid = Recycler<GridType>(
        well, way + "_hats", Fill(3),
        {.itemTemplate = HatSlotViewHolder::BuildTemplate, .itemSize = HatSlotViewHolder::kSize, .lanes = 0});
    grid.SetPreview(preview);
    // Must come before the tab is added: only the first grid finds no tabs yet, so it alone starts
    // active.
    grid.GetObject().SetActive(tabs.btnTabs.empty());
    tabs.btnTabs.emplace_back(
        TabGroup::AddTo(Tab(tabs, "tab_" + way, Sized(100, 58), "", icon), {grid.GetObject()}));
}

}  // namespace

void HatShopGrid::Start() {
    RecyclingGrid::Start();
    InitShop();
}

void HatShopGrid::InitShop() {
    // A quest group's id may be 0, where a price may not.
    const int lowest = m_currency == Currency::Mission ? 0 : 1;
    const std::vector<CatalogueItem>& hats = Catalogue().ItemsOf(kHatShop);
    // Hats past `MAX_HAT` are not listed, whatever their price.
    for (int i = 0; i < std::min<int>(hats.size(), GameDefines::MAX_HAT); ++i) {
        if (hats[i].Price(m_currency) >= lowest) m_listedHats.push_back(i);
    }
    // The positions must be complete by now, as `CreateNewModel` looks its index up in them.
    Data.Add(static_cast<int>(m_listedHats.size()));
    Refresh();
}

// `index` counts this grid's hats, not the group's. If the hats at 0, 2 and 5 are listed, index 1
// gives position 2, which is also the slot's `hatIndex`.
HatSlot HatShopGrid::CreateNewModel(int index) {
    const int position = m_listedHats[index];
    const CatalogueItem& item = Catalogue().ItemsOf(kHatShop)[position];
    return {item.id, position, item.virtualPrices[ToInt(m_currency)], LoadSprite(item.icon), item.title};
}

GameObject& BuildHatShop(GameObject& section) {
    GameObject& mirror = Panel(section, "Mirror", Fill(), Surface::CardNight).GetObject();
    PutBothWays(mirror, TopBand(0, 228), LeftBand(0, 232));
    GameObject& stage = Group(mirror, "Stage");
    PutBothWays(stage, Left(14, 0, 210, 210), At(0, 56, 210, 240));
    UIZombieHatAvatar& preview = UIZombieHatAvatar::Build(stage);
    GameObject& words = Group(mirror, "Words");
    PutBothWays(words, Right(16, 0, 226, 140), At(0, -124, 204, 120));
    Label(words, "Tip", Share({0, 0}, {1, 0.42f}), "Tap a hat to try it on, or the zombie for another.",
          Body(17, kLilac));

    GameObject& racks = Group(section, "Racks");
    PutBothWays(racks, Fill(0, 236, 0, 0), Fill(242, 0, 0, 0));
    Image& well = Panel(racks, "Well", Fill(0, 52, 0, 0), Surface::WellNight);
    auto& tabs = Row(racks, "Ways", TopBand(0, 58, 14), {.spacing = 4, .along = Align::Stretch})
                     .AddComponent<TabController>();
    AddHatGrid<UIHatCoinsShopScrollViewAdapter>(well, tabs, preview, "gold", "gold");
    AddHatGrid<UIHatTokenShopScrollViewAdapter>(well, tabs, preview, "gem", "gem");
    AddHatGrid<UIHatVideoShopScrollViewAdapter>(well, tabs, preview, "video", "video");
    AddHatGrid<UIHatMissionShopScrollViewAdapter>(well, tabs, preview, "quest", "quests");
    return Group(words, "Counters", Share({0, 0.46f}, {1, 1}));
}

}  // namespace gravelark
