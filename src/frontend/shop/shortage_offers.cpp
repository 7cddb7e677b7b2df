/*
 * Decides whether a price in gold or gems can be paid, takes the payment, and opens an offer when
 * the balance is short. `TryPay` relies on `CheckFunds`, so a failed payment opens the same view
 * as a failed check. Both views come from one popup helper and one dialog layout, and while they
 * are up they block touches in the shop through its `blockTouch` flag.
 */
#include "frontend/shop/shortage_offers.h"

#include "data/profile/local_player_profile.h"
#include "foundation/kit/kit.h"
#include "foundation/number_format.h"
#include "frontend/shop/ui_shop.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/video_offers.h"
#include "platform/clients/product_catalogue.h"

namespace gravelark {
namespace {

using namespace kit;

// Both the lettering and the amount asked of the video offer come from this number, so they cannot
// disagree.
constexpr int kShortageGold = 150;

void BlockShopTouch(bool block) {
    // An offer can also open without the shop, as when a quest skip is too dear; then there is no
    // touch to block.
    if (IsViewVisible(UIShop::kView))
        FindView(UIShop::kView)->GetObject().GetComponent<UIShop>()->blockTouch = block;
}

// A touch on an offer must not close the upgrade panel below it.
View& AddOfferView(GameObject& canvas, std::string_view name) {
    View& view = BackBtnManager::AddPopup(canvas, name);
    // The block is set as the offer starts to show and lifted as it starts to hide, not when it
    // has gone.
    view.onShowStart.Add([] { BlockShopTouch(true); });
    view.onHideStart.Add([] { BlockShopTouch(false); });
    return view;
}

DialogParts OfferDialog(const Page& page, std::string_view title, std::string_view icon, Color light,
                        std::string_view text) {
    const DialogParts dialog =
        Dialog(page, page.Pick(Sized(480, 500), At(0, -14, 560, 450)), title, {.ribbon = Tone::Red});
    HidesView(*dialog.close);
    const float picture = page.Pick(160.f, 130.f);
    // The light shares the picture's centre: it is 1.6 times as large, so it starts 0.3 of the
    // picture higher. A picture of 160 has its centre at 10 + 80 = 90; the light of 256 starts at
    // -38, and -38 + 128 is 90 too.
    Sunburst(dialog, "Light", Top(0, 10 - picture * 0.3f, picture * 1.6f, picture * 1.6f), light);
    Bob(Icon(dialog, "Picture", Top(0, 10, picture, picture), icon));
    Label(dialog, "Text", Fill(6, picture + 26, 6, 84), text, Body(26));
    return dialog;
}

}  // namespace

bool CheckFunds(const VirtualPrice& price) {
    // An exact balance is enough: 1000 gold pays a price of 1000, while 999 opens the offer. A
    // price under any other name sets neither flag and passes.
    const bool lacksGold = price.name == kCoinsName && GameData().gold() < price.amount;
    const bool lacksGems = price.name == kTokenName && GameData().gem() < price.amount;
    if (lacksGold) ShowView(UITrigger_Ads::kView);
    if (lacksGems) ShowView(UITrigger_Token::kView);
    return !lacksGold && !lacksGems;
}

bool TryPay(const VirtualPrice& price) {
    // Nothing is deducted until the balance covers the whole price, so a payment cannot take gold
    // or gems below zero.
    if (!CheckFunds(price)) return false;
    if (price.name == kCoinsName) GameData().AddGold(-price.amount);
    if (price.name == kTokenName) GameData().AddGem(-price.amount);
    return true;
}

void UITrigger_Ads::Build(GameObject& canvas) {
    View& view = AddOfferView(canvas, kView);
    UITrigger_Ads& self = view.GetObject().AddComponent<UITrigger_Ads>();
    BuildPages(view, [&self](const Page& page) {
        const std::string gold = FormatN0(kShortageGold);
        const DialogParts dialog =
            OfferDialog(page, "NOT ENOUGH GOLD", "gold_bag", kGold,
                        "Your pockets are too light. Watch a video for " + gold + " gold?");
        TextButton(dialog, "btnWatchAds", Bottom(0, 0, 280, 72), "GET " + gold, Tone::Purple, "video")
            .OnClick([&self] { self.WatchAdsAndGetCoin(kShortageGold); });
    });
}

void UITrigger_Ads::WatchAdsAndGetCoin(int coin) {
    // The view is hidden only by the callback, so it stays open until `OfferGoldForVideo` calls
    // that.
    OfferGoldForVideo(coin, [] { HideView(kView); });
}

void UITrigger_Token::Build(GameObject& canvas) {
    View& view = AddOfferView(canvas, kView);
    view.GetObject().AddComponent<UITrigger_Token>();
    BuildPages(view, [](const Page& page) {
        const DialogParts dialog =
            OfferDialog(page, "NOT ENOUGH GEMS", "gem_pile", kSky,
                        "Gems come from the daily missions, the daily gift and the wheel of fortune.");
        HidesView(TextButton(dialog, "btn_ok", Bottom(0, 0, 220, 72), "OK"));
    });
}

}  // namespace gravelark
