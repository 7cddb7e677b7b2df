/*
 * Puts the boosts, the shop and the quest screen on the front end's canvas and connects them to
 * the run. Each builder makes its component first, then fills page slots with the controls that
 * lead to it. The run reaches the boosts and the shop through its hooks, while the quest screen
 * gets its way of selling a skip as a callback.
 */
#include "frontend/shop/shops.h"

#include "foundation/number_format.h"
#include "foundation/popups/ui_popup_toast.h"
#include "frontend/front_end.h"
#include "frontend/shop/boost_control.h"
#include "frontend/shop/mission_screen.h"
#include "frontend/shop/shortage_offers.h"
#include "frontend/shop/ui_shop.h"
#include "frontend/shop/ui_user_money_watcher.h"
#include "platform/clients/product_catalogue.h"
#include "run/gameplay.h"
#include "run/run_hooks.h"

namespace gravelark {
namespace {

using namespace kit;

void BuildBoosts(const FrontEnd& front) {
    BoostControl& boosts = BoostControl::Build(front.canvas);
    front.menu.Fill(ScreenSlot::Boost, [&](const Page& page) { boosts.AddLadder(page); });

    RunHooks& hooks = front.gameplay.hooks();
    // The handle is tested at each call, so once the boosts are gone the hook answers 1, which
    // leaves coins as they are.
    hooks.coinMultiplier = [boosts = Handle(boosts)] { return boosts ? boosts->Multiplier() : 1; };
    hooks.boostSaveDue.Add(boosts, [&boosts] { boosts.SaveBoost(); });
    hooks.statusPanelShown.Add(boosts, [&boosts](bool shown) { boosts.SetVisiblePanelStatus(shown); });
}

void BuildShop(const FrontEnd& front) {
    UIShop& shop = UIShop::Build(front.canvas);
    UITrigger_Ads::Build(front.canvas);
    UITrigger_Token::Build(front.canvas);
    front.gameplay.hooks().hatsChanged.Add(shop, [&shop] { shop.UpdateNumberHat(); });

    front.FillBoth(ScreenSlot::Money, [](const Page& page) { AddMoneyLabels(page); });
    front.FillBoth(ScreenSlot::Shop, [&](const Page& page) {
        TileButton(page, "btn_shop", Fill(), "shop", "SHOP", Tone::Orange).OnClick([&shop] { shop.Open(); });
    });
}

// Like a hat in the shop: a question first, and the offer of gold for a video when the player is short.
void SellSkipForGold(int slot, Action skip) {
    const VirtualPrice price{.name = std::string(kCoinsName), .amount = kQuestSkipGold};
    // This first check spares a player who cannot pay the question; `CheckFunds` has then opened
    // the gold offer itself.
    if (!CheckFunds(price)) return;
    const std::string question =
        fmt::format("Do you want to skip this quest for {} coins?", FormatN0(kQuestSkipGold));
    UIPopupToast::Instance()->ShowConfirmPopup(question, [slot, price, skip = std::move(skip)] {
        // Time passes before the answer, so both conditions are tested again. The slot goes first:
        // if the quest is no longer open, `TryPay` is not reached and the 1000 gold stays.
        if (IsQuestOpen(slot) && TryPay(price)) skip();
    });
}

void BuildQuests(const FrontEnd& front) {
    MissionScreen& quests = MissionScreen::Build(front.canvas);
    quests.SetSkipSale(SellSkipForGold);
    NotiFyQuestComplete::Build(front.canvas);
    front.FillBoth(ScreenSlot::Quests, [&](const Page& page) {
        TileButton(page, "btn_quests", Fill(), "quests", "QUESTS", Tone::Blue).OnClick([&quests] {
            quests.Show();
        });
    });
}

}  // namespace

void BuildShops(const FrontEnd& front) {
    // The shop's coin offers dereference the `BoostControl` instance when they start, so the
    // boosts have to exist by then.
    BuildBoosts(front);
    BuildShop(front);
    BuildQuests(front);
}

}  // namespace gravelark
