// What the older menu sells, and what it charges.
#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/classic/bird_rules.h"
#include "frontend/classic/main_menu.h"
#include "platform/scene/log.h"

namespace gravelark {
namespace {

void SpendGems(int price) {
    GameData().AddGem(-std::int64_t{price});
    SFXManager::Instance().PlaySound(TypeSound::Purchase_Button);
}

}  // namespace

bool MainMenu::SpendGold(std::int64_t price) {
    if (GameData().gold() < price) {
        ShowNotEnoughGoldPopup();
        return false;
    }
    GameData().AddGold(-price);
    SFXManager::Instance().PlaySound(TypeSound::Purchase_Button);
    return true;
}

bool MainMenu::HasGems(int price) {
    const bool enough = GameData().gem() >= price;
    if (!enough) ShowNotEnoughGemPopup();
    return enough;
}

void MainMenu::OnBuyConsumeObject(const MarketObjectInfo& marketObjectInfo, int multipack) {
    int* stock = ElementAt(GameData().consumeObjects(), marketObjectInfo.Slot);
    if (!stock || !SpendGold(std::int64_t{multipack} * marketObjectInfo.Price)) return;
    Increase(*stock, multipack);
    QuestMgr::SignalAction("market_buy");
    QuestMgr::SignalAction("market_buy_comsume", {marketObjectInfo.Slot, multipack});
    RefreshMarket();
}

void MainMenu::OnBuyLotteryTicket(Action hideCB) {
    if (DataConfigMrg::Instance()->lotteInfos().empty() || !SpendGold(kTicketPrice)) return;
    OnShowScratchCard(std::move(hideCB));
}

bool MainMenu::OnBuySkipMission(const MarketObjectInfo& marketObjectInfo) {
    std::optional<QuestDetail>* quest = ElementAt(GameData().activeQuests(), marketObjectInfo.Slot);
    if (!quest || !SpendGold(marketObjectInfo.Price)) return false;
    QuestMgr::SignalAction("market_buy");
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
    int* eggs = ElementAt(GameData().ownedEggs(), bird.value_or(kNoBird));
    if (!eggs) {
        Log::Error("Buy egg error!");
        return false;
    }
    Increase(*eggs);
    SpendGems(kEggPrice);
    QuestMgr::SignalAction("market_buy");
    OnShowBreakEggPopup(*bird);
    return true;
}

void MainMenu::OnBuyCoinDiamondItem(const MarketCoinInfo& marketCoinInfo) {
    if (!HasGems(marketCoinInfo.PayValue)) return;
    QuestMgr::SignalAction("market_buy");
    SpendGems(marketCoinInfo.PayValue);
    GameData().AddGold(marketCoinInfo.GainValue);
}

void MainMenu::OnBuyCoinCustomItem(const MarketCoinInfo& /*marketCoinInfo*/) {
    Log::Warning("Not implement yet");
}

}  // namespace gravelark
