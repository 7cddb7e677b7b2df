// One hat of a hat grid: its model, and the cell that shows it.
#pragma once

#include <string>

#include "foundation/kit/widgets.h"
#include "platform/clients/product_catalogue.h"
#include "platform/ui/recycling_view.h"

namespace gravelark {

class HatShopGrid;

struct HatSlot {
    std::string hatID;
    int hatIndex = 0;       // its position in the catalogue's group, and so in the profile
    VirtualPrice currency;  // its price in this grid
    Sprite hatSprite;
    std::string title;
};

class HatSlotViewHolder : public ItemViewHolder {
public:
    static constexpr Vector2 kSize{148, 184};

    static void BuildTemplate(GameObject& cell);

    void UpdateHat(const HatSlot& data);
    void BuyHatUseCoin();
    void BuyHatUseToken();
    void BuyHatUseAds();
    void EquipHat();
    void UnequipHat();
    void TryHat();

private:
    void CollectViews() override;
    void ShowState();
    void ShowPrice(Button& button, bool sold);
    void ShowVideosLeft();
    void AskToBuy(std::string_view currencyName, std::string_view unit);

    Handle<HatShopGrid> m_grid;
    HatSlot Data;
    Handle<Image> iconHat;
    Handle<Text> m_title, m_questSet, txtCountAds, txtCountMission;
    Handle<GameObject> lockIcon, lockAds, lockMission, countAds, countMission, selectBorder;
    Handle<Button> btnBuyUseCoins, btnBuyUseToken, btnBuyUseAds, btnEquip, btnUnequip;
};

}  // namespace gravelark
