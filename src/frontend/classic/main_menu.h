// The controller of the older menu's scene. It opens the screens, makes their purchases, and after a run
// leads the player through the quests and the brain collection.
#pragma once

#include "data/config/config_records.h"
#include "foundation/kit/screens.h"

namespace gravelark {

class BrainCollection;
class BreakEggPopup;
class BuyEggPopup;
class CanvasGroup;
class FusionEggPopup;
class MarketScreen;
class MissionScreen;
class ScratchCard;

class MainMenu : public Component {
public:
    static constexpr int kTicketPrice = 1000;

    static void BuildScene(GameObject& scene);
    // Null outside the scene "MainMenu", where the screens then sell nothing.
    static MainMenu* Instance();

    void OnPlayButtonClicked();
    void OnMarketButtonClicked();
    void OnMissionButtonClicked();
    void OnTrophyButtonClicked() {}

    void OnShowBrainCollection();
    void OnShowScratchCard(Action hideCB);
    void OnShowBuyEggPopup();
    void OnShowBreakEggPopup(int eggIdx);
    void OnShowFusionEggPopup();

    // A row that names something the profile has no room for is refused, and nothing is charged.
    void OnBuyConsumeObject(const MarketObjectInfo& marketObjectInfo, int multipack);
    // At `kTicketPrice`, whatever the row says. The card's own button has no row.
    void OnBuyLotteryTicket(const MarketObjectInfo* marketObjectInfo, Action hideCB);
    bool OnBuySkipMission(const MarketObjectInfo& marketObjectInfo);
    bool OnBuyEgg();
    void OnBuyCoinDiamondItem(const MarketCoinInfo& marketCoinInfo);
    void OnBuyCoinCustomItem(const MarketCoinInfo& marketCoinInfo);

    // Both show the shortage when they return false.
    bool HasGold(std::int64_t price);
    bool HasGems(int price);
    static void PayGold(std::int64_t price);
    static void PayGems(int price);
    void ShowNotEnoughGoldPopup() { ShowNotice("Not enough gold"); }
    void ShowNotEnoughGemPopup() { ShowNotice("Not enough diamond"); }

private:
    enum class ResultStep { NotStarted = -1, Quests, Brains };

    void BuildPage(const kit::Page& page);
    void Start() override;
    void Update() override;
    void FollowRunResult();
    void OnBackKey();

    template <class Screen>
    Screen& Cached(Handle<Screen>& cache, Transform* parent = nullptr);
    void ShowNotice(std::string_view message);
    void RefreshMarket();

    Handle<Transform> m_contentLayer;
    Handle<CanvasGroup> m_buttonGroup;
    Handle<MissionScreen> m_cachedMissionScreen;
    Handle<MarketScreen> m_cachedMarketScreen;
    Handle<ScratchCard> m_cachedScratchCard;
    Handle<BrainCollection> m_cachedBrainCollection;
    Handle<BuyEggPopup> m_cachedBuyEggPopup;
    Handle<BreakEggPopup> m_cachedBreakEggPopup;
    Handle<FusionEggPopup> m_cachedFusionEggPopup;
    Handle<GameObject> m_notice;
    ResultStep m_showResultStep = ResultStep::NotStarted;
};

}  // namespace gravelark
