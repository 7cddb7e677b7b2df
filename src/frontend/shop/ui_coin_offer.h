// The shop's panel of things to be had for a video: gold, the wheel, the daily gift and the next coin boost.
#pragma once

#include <vector>

#include "foundation/kit/widgets.h"

namespace gravelark {

class UICoinOffer : public Component {
public:
    static void Build(GameObject& section);

    void InitOffers();

private:
    enum Offer { kVideo, kWheel, kGift, kBoost };
    struct Item {
        Handle<Button> button;
        Handle<Text> description;
        Handle<Text> price;
    };

    void Start() override;
    void Update() override;
    void AddItem(std::string_view name, std::string_view icon, std::string_view description,
                 std::string_view price);
    void BindDoors();
    void ShowNextBoost();
    void SizeCells();

    std::vector<Color> textColor;
    std::vector<Sprite> btnSprite;
    Handle<GridLayoutGroup> gridLayoutGroup;
    Vector2 curSize{};
    std::vector<Item> m_items;
};

}  // namespace gravelark
