// What the older menu sells, and what it charges.
#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/classic/bird_rules.h"
#include "frontend/classic/main_menu.h"
#include "platform/scene/log.h"

namespace gravelark {

// A balance equal to the price is enough: 1000 gold pays for a ticket at 1000, and 999 brings up
// the notice. Nothing is taken here, so a caller must follow with PayGold.
bool MainMenu::HasGold(std::int64_t price) {
    const bool enough = GameData().gold() >= price;
    if (!enough) ShowNotEnoughGoldPopup();
    return enough;
}

bool MainMenu::HasGems(int price) {
    const bool enough = GameData().gem() >= price;
    if (!enough) ShowNotEnoughGemPopup();
    return enough;
}

void MainMenu::PayGold(std::int64_t price) {
    GameData().AddGold(-price);
    SFXManager::Instance().PlaySound(TypeSound::Purchase_Button);
}

void MainMenu::PayGems(int price) {
    GameData().AddGem(-std::int64_t{price});
    SFXManager::Instance().PlaySound(TypeSound::Purchase_Button);
}

void MainMenu::OnBuyConsumeObject(const MarketObjectInfo& marketObjectInfo, int multipack) {
    int* stock = ElementAt(GameData().consumeObjects(), marketObjectInfo.Slot);
    // Widened before multiplying, because 3 packs at 1,000,000,000 would pass the range of a
    // 32-bit int.
    const std::int64_t cost = std::int64_t{multipack} * marketObjectInfo.Price;
    // The slot is tested first, so a row without a stock is refused with no word about gold.
    if (!stock || !HasGold(cost)) return;
    PayGold(cost);
    Increase(*stock, multipack);
    QuestMgr::SignalAction("market_buy");
    QuestMgr::SignalAction("market_buy_comsume", {marketObjectInfo.Slot, multipack});
    RefreshMarket();
}

void MainMenu::OnBuyLotteryTicket(const MarketObjectInfo* /*marketObjectInfo*/, Action hideCB) {
    // With no lottery entries set up, the sale is refused before any gold is taken.
    if (DataConfigMrg::Instance()->lotteInfos().empty() || !HasGold(kTicketPrice)) return;
    PayGold(kTicketPrice);
    OnShowScratchCard(std::move(hideCB));
}

bool MainMenu::OnBuySkipMission(const MarketObjectInfo& marketObjectInfo) {
    std::optional<QuestDetail>* quest = ElementAt(GameData().activeQuests(), marketObjectInfo.Slot);
    if (!quest || !HasGold(marketObjectInfo.Price)) return false;
    PayGold(marketObjectInfo.Price);
    QuestMgr::SignalAction("market_buy");
    // Progress is filled up and saved before the signal, so whatever handles it finds the quest at
    // its maximum.
    if (*quest) {
        (*quest)->process = (*quest)->maxProcess;
        LocalPlayerProfile::Instance()->SaveIngameData();
        QuestMgr::SignalAction("skip_mission");
    }
    return true;
}

bool MainMenu::OnBuyEgg() {
    if (!HasGems(kEggPrice)) return false;
    const std::optional<int> bird =
        DrawEggBird(DataConfigMrg::Instance()->birdInfos(), GameData().GetBestOwnedEgg());
    // A failed draw and a bird without a slot end in the same null test, ahead of any charge.
    int* eggs = ElementAt(GameData().ownedEggs(), bird.value_or(kNoBird));
    if (!eggs) {
        Log::Error("Buy egg error!");
        return false;
    }
    Increase(*eggs);
    // Paid before the hatching popup opens, since opening it refreshes the market.
    PayGems(kEggPrice);
    QuestMgr::SignalAction("market_buy");
    OnShowBreakEggPopup(*bird);
    return true;
}

// Trades PayValue in gems for GainValue in gold. With too few gems neither balance changes.
void MainMenu::OnBuyCoinDiamondItem(const MarketCoinInfo& marketCoinInfo) {
    if (!HasGems(marketCoinInfo.PayValue)) return;
    QuestMgr::SignalAction("market_buy");
    PayGems(marketCoinInfo.PayValue);
    GameData().AddGold(marketCoinInfo.GainValue);
}

void MainMenu::OnBuyCoinCustomItem(const MarketCoinInfo& /*marketCoinInfo*/) {
    Log::Warning("Not implement yet");
}

}  // namespace gravelark
