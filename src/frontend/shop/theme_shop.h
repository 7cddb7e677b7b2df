// The shop's list of themes, which are bought with gems and chosen with a tap.
#pragma once

#include <string>

#include "foundation/kit/widgets.h"
#include "platform/clients/product_catalogue.h"
#include "platform/ui/recycling_view.h"

namespace gravelark {

class UIThemeShopSrollViewAdapter;

struct ThemeSlot {
    int index = 0;  // its position in the catalogue's group, and so in the profile
    VirtualPrice currency;
    Sprite icon;
    std::string name;
};

struct ThemeParams : RecyclingParams {
    LazyList<ThemeSlot> Data;
};

class ThemeSlotViewHolder : public ItemViewHolder {
public:
    static void BuildTemplate(GameObject& row);

    void UpdateViews(const ThemeSlot& p, UIThemeShopSrollViewAdapter& list);
    // The border blinks when it is shown on a theme that is not the current one.
    void ShowSelectBorder(bool visible);
    void Equip();
    void BuyTheme();

    bool IsCurrent() const;

private:
    void CollectViews() override;
    bool IsOwned() const;
    void CheckUnlockTheme();

    ThemeSlot Data;
    Handle<UIThemeShopSrollViewAdapter> themeShopAdapter;
    Handle<Image> themeBG, selectBorder;
    Handle<GameObject> lockIcon;
    Handle<Button> btnBuy;
    Handle<Text> price, lbName;
};

class UIThemeShopSrollViewAdapter : public RecyclingList<ThemeParams, ThemeSlotViewHolder> {
public:
    static void Build(GameObject& section);

    void InitShop();
    void ShowVisibleBorder(ThemeSlotViewHolder& row);

private:
    void OnEnable() override { Refresh(); }
    void Start() override;
    void UpdateViewsHolder(ThemeSlotViewHolder& row) override;
    static ThemeSlot CreateNewModel(int index);

    ThemeSlotViewHolder* prevSelectedSlot = nullptr;  // rows live as long as the list
};

}  // namespace gravelark
