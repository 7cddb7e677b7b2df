// The view "Shop": its bar, its tabs and the four sections under them. The bar has a copy for each
// orientation; the sections keep their scroll position and selection, so they are built once and move.
#pragma once

#include "foundation/kit/screens.h"
#include "run/display/run_views.h"

namespace gravelark {

class InfoInShop;
class TabController;

class UIShop : public Component {
public:
    static constexpr std::string_view kView = views::kShop;

    // Also builds the view "Shop_panel_info".
    static UIShop& Build(GameObject& canvas);

    void Open();
    void UpdateNumberHat();
    void ShowAdsAndGet25Coins();
    void RunSoundFortune();
    // Closes "Shop_panel_info" while a finger is down outside both the panel and the back button.
    void HideIfClickedOutside(const GameObject& panel);

    // Set while a shortage offer lies over the shop.
    bool blockTouch = false;

private:
    void Update() override;
    std::vector<Handle<GameObject>> BuildSections(GameObject& holder);
    void BuildHatCounters(GameObject& strip);
    void BuildBar(const kit::Page& page, const std::vector<Handle<GameObject>>& sections);

    Handle<Text> txtBoughtHat, txtEquipHat;
    kit::Both<Button> btnBack;
    kit::Both<TabController> m_tabs;
    Handle<InfoInShop> m_info;
};

}  // namespace gravelark
