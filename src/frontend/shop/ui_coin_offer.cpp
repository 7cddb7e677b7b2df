/*
 * Fills a two-column grid with four cards, each of which leads to something the player gets for a
 * video. `Build` makes the cards and stores their colours and backgrounds; `Start` applies those
 * and attaches the taps. Cards, colours and backgrounds are matched by position, in the order of
 * the `Offer` enum. The boost card follows `BoostControl` through its change event, and `Update`
 * fits the cells again when the grid changes size.
 */
#include "frontend/shop/ui_coin_offer.h"

#include "foundation/kit/kit.h"
#include "foundation/kit/orientation.h"
#include "frontend/meta/daily_gift.h"
#include "frontend/meta/lucky_spin.h"
#include "frontend/shop/boost_control.h"
#include "frontend/shop/ui_shop.h"
#include "frontend/widgets/video_offers.h"

namespace gravelark {

using namespace kit;

void UICoinOffer::Build(GameObject& section) {
    // The cards are wider in landscape, where their lettering grows by about a fifth.
    constexpr float kLandscapeRate = 0.68f;

    UICoinOffer& self = section.AddComponent<UICoinOffer>();
    self.gridLayoutGroup = Grid(section, "Grid", Fill(0, 6, 0, -6), {.spacing = {12, 12}, .columns = 2});
    // The order of these calls must be that of `Offer`, since `m_items[kWheel]` and the like pick
    // a card by position.
    self.AddItem("offer_video", "gold_pile", fmt::format("{} GOLD\nfor a video", kVideoGold), "");
    self.AddItem("offer_wheel", "wheel", "WHEEL OF FORTUNE", "A video a spin");
    self.AddItem("offer_gift", "gift", "DAILY GIFTS", "A video each");
    // The boost card starts without words because `ShowNextBoost` writes them from the state of
    // the boosts.
    self.AddItem("offer_boost", "boost", "", "");
    // One colour for each card, in the same order. `InitOffers` counts by `btnSprite`, so this
    // list and `m_items` must be at least as long as that one.
    self.textColor = {kWhite, kGold, kWhite, kLime};
    for (const Surface card :
         {Surface::CardGold, Surface::CardPurple, Surface::CardGreen, Surface::CardNight}) {
        self.btnSprite.push_back(SurfaceSprite(card));
    }

    FixFortune& orient = section.AddComponent<FixFortune>();
    orient.ratioRate = kLandscapeRate;
    // Only the descriptions are handed over for the landscape lettering; the prices are not.
    for (const Item& item : self.m_items) orient.texts.push_back(item.description);
}

void UICoinOffer::AddItem(std::string_view name, std::string_view icon, std::string_view description,
                          std::string_view price) {
    Button& card = CardButton(*gridLayoutGroup, name, Sized(0, 0));
    GameObject& picture = Group(card, "Picture");
    PutBothWays(picture, Share({0, 0.42f}, {1, 1}, 14), Share({0, 0}, {0.44f, 1}, 14));
    Sunburst(picture, "Light", Fill(-6), kCream);
    Sway(Icon(picture, "Icon", Share({0.14f, 0.14f}, {0.86f, 0.86f}), icon), 3);
    Icon(card, "Video", TopRight(10, 10, 44, 44), "video");

    GameObject& words = Group(card, "Words");
    // Of one height, so that the price stays with its offer on a tall card.
    PutBothWays(words, {{0, 0.25f}, {1, 0.25f}, {}, {-24, 136}},
                {{0.42f, 0.44f}, {1, 0.44f}, {}, {-24, 124}});
    // The two labels share the height of `words`: of 136, the description gets about 95 and the
    // price about 41.
    m_items.push_back(
        {card, Label(words, "Description", Share({0, 0.3f}, {1, 1}), description, Outlined(30).Wrapped()),
         Label(words, "Price", Share({0, 0}, {1, 0.3f}), price, Outlined(20, kCream))});
}

void UICoinOffer::Start() {
    InitOffers();
    BindDoors();
}

void UICoinOffer::InitOffers() {
    for (std::size_t i = 0; i < btnSprite.size(); ++i) {
        m_items[i].button->SetSprite(btnSprite[i]);
        m_items[i].description->SetColor(textColor[i]);
    }
    // The gold card has no price text, so its label is switched off.
    m_items[kVideo].price->GetObject().SetActive(false);
    m_items[kVideo].button->OnClick([] { OfferGoldForVideo(kVideoGold); });
    SizeCells();
}

void UICoinOffer::BindDoors() {
    m_items[kWheel].button->OnClick([this] {
        ShowView(LuckySpin::kView);
        // The result is used untested, so this panel has to sit below an object that has the
        // `UIShop`.
        GetObject().GetComponentInParent<UIShop>()->RunSoundFortune();
    });
    m_items[kGift].button->OnClick([] { DailyGiftManager::instance()->ShowUI(false); });

    // The instance must exist when this panel starts, and the tap handler keeps a reference to it,
    // so it must also outlive the card.
    BoostControl& boosts = *BoostControl::instance();
    m_items[kBoost].button->OnClick([&boosts] {
        // The next boost is looked up at the tap, not stored, because it changes as boosts are
        // taken. With none left, the tap does nothing.
        if (const BoostItem* next = boosts.NextBoost()) boosts.ClickBoostCoin(next->boost);
    });
    boosts.onChanged.Add(*this, [this] { ShowNextBoost(); });
    // The event reports only later changes, so the card is filled once here.
    ShowNextBoost();
}

void UICoinOffer::ShowNextBoost() {
    const BoostControl& boosts = *BoostControl::instance();
    const BoostItem* next = boosts.NextBoost();
    const Item& item = m_items[kBoost];
    item.button->SetInteractable(next != nullptr);
    // `timeMax` counts seconds: 300 reads as "for 5 minutes". With no next boost the card says so
    // and cannot be pressed.
    item.description->SetText(next ? fmt::format("COINS x{}\nfor {} minutes", next->boost, next->timeMax / 60)
                                   : "TOP BOOST");
    item.price->SetText(boosts.currentBoost ? fmt::format("x{} is running", boosts.Multiplier())
                                            : "One video");
}

void UICoinOffer::Update() {
    // Comparing sizes each frame catches a changed layout, and the cells are set again only when
    // there is a difference.
    if (gridLayoutGroup->GetTransform().Size() != curSize) SizeCells();
}

void UICoinOffer::SizeCells() {
    curSize = gridLayoutGroup->GetTransform().Size();
    // Taking a whole gap from each half leaves room to spare. With gaps of 12, a grid 600 wide
    // gets cells of 288, and two cells with their gap fill 588.
    gridLayoutGroup->SetCellSize(curSize * 0.5f - gridLayoutGroup->Spacing());
}

}  // namespace gravelark
