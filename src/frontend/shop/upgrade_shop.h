// The shop's grid of upgrades: a row of four levels for each form.
#pragma once

#include "foundation/kit/widgets.h"
#include "frontend/shop/upgrade_slot.h"
#include "platform/ui/recycling_view.h"

namespace gravelark {

class InfoInShop;
class UIUpgradeShopScrollViewAdapter;

class UpgradeSlotViewHolder : public ItemViewHolder {
public:
    static void BuildTemplate(GameObject& cell);

    void UpdateUpgradeItem(const UpgradeSlot& data, UIUpgradeShopScrollViewAdapter& grid);
    void ShowUpgradeInfo();

private:
    void CollectViews() override;
    void CheckUnlockUpgrade(const UpgradeSlot& data);

    Handle<UIUpgradeShopScrollViewAdapter> m_adapter;
    Handle<Button> btnShowInfo;
    Handle<Image> icon;
    Handle<Text> txtName;
    Handle<GameObject> lockUpgrade, selectBorder, arrowAnim;
};

class UIUpgradeShopScrollViewAdapter : public RecyclingGrid<UpgradeSlot, UpgradeSlotViewHolder> {
public:
    static void Build(GameObject& section, InfoInShop& panel);

    // Opens the panel on the upgrade of that cell.
    void ShowUpgradeInfo(const UpgradeSlotViewHolder& cell);
    // Buys the upgrade that the panel shows.
    void BuyUpgrade();

    bool IsSelected(const UpgradeSlot& upgrade) const { return &upgrade == currentSelectedSlot; }

private:
    void OnEnable() override { Refresh(); }
    void Start() override;
    void InitShop();
    UpgradeSlot CreateNewModel(int index) override;
    void UpdateCellViewsHolder(UpgradeSlotViewHolder& cell) override;

    std::vector<int> filterItems;  // positions in the catalogue's group
    Handle<InfoInShop> panelUpgradeInfo;
    const UpgradeSlot* currentSelectedSlot = nullptr;  // in `Data`
};

}  // namespace gravelark
