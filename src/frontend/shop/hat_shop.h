// The shop's hat section: the preview, and a grid for each of the four ways to get a hat.
#pragma once

#include "frontend/shop/hat_slot.h"
#include "frontend/shop/ui_zombie_hat_avatar.h"

namespace gravelark {

// Lists the hats that have a price in one currency.
class HatShopGrid : public RecyclingGrid<HatSlot, HatSlotViewHolder> {
public:
    explicit HatShopGrid(Currency currency) : m_currency(currency) {}

    UIZombieHatAvatar& Preview() const { return *m_preview; }
    void SetPreview(UIZombieHatAvatar& preview) { m_preview = preview; }

private:
    void OnEnable() override { Refresh(); }
    void Start() override;
    void InitShop();

    HatSlot CreateNewModel(int index) override;
    void UpdateCellViewsHolder(HatSlotViewHolder& cell) override { cell.UpdateHat(Data[cell.ItemIndex()]); }

    Currency m_currency;
    std::vector<int> m_listedHats;  // positions in the catalogue's group
    Handle<UIZombieHatAvatar> m_preview;
};

struct UIHatCoinsShopScrollViewAdapter : HatShopGrid {
    UIHatCoinsShopScrollViewAdapter() : HatShopGrid(Currency::Coins) {}
};
struct UIHatTokenShopScrollViewAdapter : HatShopGrid {
    UIHatTokenShopScrollViewAdapter() : HatShopGrid(Currency::Token) {}
};
struct UIHatVideoShopScrollViewAdapter : HatShopGrid {
    UIHatVideoShopScrollViewAdapter() : HatShopGrid(Currency::Ads) {}
};
struct UIHatMissionShopScrollViewAdapter : HatShopGrid {
    UIHatMissionShopScrollViewAdapter() : HatShopGrid(Currency::Mission) {}
};

// Returns the room that it leaves beside the preview for the shop's hat counters.
GameObject& BuildHatShop(GameObject& section);

}  // namespace gravelark
