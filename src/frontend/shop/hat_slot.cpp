/*
 * Shows one hat in a recycled cell and carries out what its buttons ask: buying, counting videos,
 * wearing and trying on. What is owned, worn and watched lives in the game data under `hatIndex`;
 * the cell keeps a copy of the slot and reads that state anew in `ShowState`, which has to follow
 * each change. Purchases pass through a confirm popup and then `BuyAndEquip`, while videos pass
 * through `CountVideo`. Both answers look the cell up again by index before they touch it.
 */
#include "frontend/shop/hat_slot.h"

#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/number_format.h"
#include "foundation/popups/ui_popup_toast.h"
#include "frontend/shop/cell_widgets.h"
#include "frontend/shop/hat_shop.h"
#include "frontend/shop/mission_screen.h"
#include "frontend/shop/shortage_offers.h"
#include "frontend/shop/ui_shop.h"
#include "frontend/widgets/video_offers.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

using namespace kit;
using enum COLLECT_ACTION;

constexpr std::string_view kAdsName = "ads";
constexpr std::string_view kMissionName = "mission";
constexpr float kCounterPulseScale = 2;
constexpr float kCounterPulseSeconds = 0.2f;
constexpr float kPriceTagScale = 0.5f;

Place HatButtonPlace() {
    return Bottom(0, 10, 132, 56);
}

// The border of the hat that was tried last, in whichever grid.
struct CurrentSelectedHat {
    Handle<GameObject> border;
};

bool IsOwned(const HatSlot& hat) {
    return GameData().ownedHats()[hat.hatIndex];
}

// Returns a reference into the game data, so that `CountVideo` can raise the stored count.
int& VideosWatched(const HatSlot& hat) {
    return GameData().commonData().watchAdsTimeOfHat[hat.hatIndex];
}

// The statistics come before the run, which has the shop's counters read them.
void SetEquipped(const HatSlot& hat, bool equipped) {
    // A hat that is not owned, or is already in the wanted state, changes nothing. So a repeated
    // call sends no second statistic and does not reach the run.
    if (!IsOwned(hat) || GameData().equippedHats()[hat.hatIndex] == equipped) return;
    GameData().equippedHats()[hat.hatIndex] = equipped;
    LocalPlayerProfile::Instance()->SaveCommonData();
    LocalStatisticsTracker::TriggerAction(equipped ? SHOP_EQUIP_HAT : SHOP_UNEQUIP_HAT);
    if (equipped) {
        Gameplay::Instance()->AddHatFromShop(hat.hatID);
    } else {
        Gameplay::Instance()->RemoveHatFromShop(hat.hatID);
    }
}

// Ownership is tested again because the popup's answer comes later than the question. The test
// stands before `TryPay`, so a hat that has become owned meanwhile is not paid for twice.
bool BuyAndEquip(const HatSlot& hat) {
    if (IsOwned(hat) || !TryPay(hat.currency)) return false;
    GameData().ownedHats()[hat.hatIndex] = true;
    QuestMgr::SignalAction("market_buy");
    LocalStatisticsTracker::TriggerAction(
        hat.currency.name == kCoinsName ? SHOP_BUY_HAT_USING_COIN : SHOP_BUY_HAT_USING_TOKEN,
        hat.currency.amount);
    SetEquipped(hat, true);
    return true;
}

// The price is a number of videos. At a price of 3, the first two calls only raise and save the
// count, and the third also makes the hat owned. Unlike a purchase, this does not put the hat on.
void CountVideo(const HatSlot& hat) {
    Increase(VideosWatched(hat));
    if (VideosWatched(hat) >= hat.currency.amount && !IsOwned(hat)) {
        GameData().ownedHats()[hat.hatIndex] = true;
        LocalStatisticsTracker::TriggerAction(SHOP_BUY_HAT_USING_ADS);
    }
    LocalPlayerProfile::Instance()->SaveCommonData();
}

}  // namespace

void HatSlotViewHolder::BuildTemplate(GameObject& cell) {
    Button& views = CardButton(cell, "Views", Fill());
    Icon(views, "icon", Top(0, 14, 96, 74), Sprite{});
    Label(views, "lblName", TopBand(90, 26, 8), "", Body(17));
    // The three locks lie in one corner and the buttons below in one place; `ShowState` decides
    // which are seen.
    for (const char* lock : {"lock", "lockAds", "lockMission"})
        Icon(views, lock, TopRight(7, 8, 28, 28), "lock");

    TextButton(views, "btn_unlock_coins", HatButtonPlace(), "0", Tone::Gold, "gold");
    TextButton(views, "btn_unlock_token", HatButtonPlace(), "0", Tone::Blue, "gem");
    TextButton(views, "btn_unlock_ads", HatButtonPlace(), "WATCH", Tone::Purple, "video");
    TextButton(views, "btn_equip", HatButtonPlace(), "WEAR", Tone::Green);
    TextButton(views, "btn_unequip", HatButtonPlace(), "TAKE OFF", Tone::Orange);

    Image& videos = Icon(views, "countAds", TopLeft(6, 6, 36, 36), "sprites/ui/control/badge");
    Label(videos, "Label", Fill(3, 2, 3, 4), "", Outlined(21));
    Image& quests = Panel(views, "countMission", Bottom(0, 13, 132, 52), Surface::CardNight);
    quests.SetTouchTarget(false);
    Label(quests, "Label", TopLeft(18, 5, 22, 22), "", Outlined(20, kGold));
    Label(quests, "Quests", TopLeft(40, 5, 76, 22), "QUESTS", Outlined(17));
    Label(quests, "lblSet", TopBand(25, 18, 8), "", Outlined(15, kLilac));
    Panel(views, "select", Fill(-5), Surface::Select);
}

void HatSlotViewHolder::CollectViews() {
    // The cell must already be inside its grid, or there is no parent to find.
    m_grid = Root().GetComponentInParent<HatShopGrid>();
    const CellWidgets views(Root());
    iconHat = views.Get<Image>("icon");
    m_title = views.Get<Text>("lblName");
    m_questSet = views.Get<Text>("lblSet");
    lockIcon = views.Object("lock");
    lockAds = views.Object("lockAds");
    lockMission = views.Object("lockMission");
    countAds = views.Object("countAds");
    // Both counters have a text called "Label", so each is reached through its parent's name
    // instead.
    txtCountAds = views.Get<Text>("countAds");
    countMission = views.Object("countMission");
    txtCountMission = views.Get<Text>("countMission");
    selectBorder = views.Object("select");

    views.Wire("Views", [this] { TryHat(); });
    btnBuyUseCoins = views.Wire("btn_unlock_coins", [this] { BuyHatUseCoin(); });
    btnBuyUseToken = views.Wire("btn_unlock_token", [this] { BuyHatUseToken(); });
    btnBuyUseAds = views.Wire("btn_unlock_ads", [this] { BuyHatUseAds(); });
    btnEquip = views.Wire("btn_equip", [this] { EquipHat(); });
    btnUnequip = views.Wire("btn_unequip", [this] { UnequipHat(); });
}

// The cell may have shown another hat before, so everything that depends on the hat is set again,
// and the border that the last one may have left is switched off.
void HatSlotViewHolder::UpdateHat(const HatSlot& data) {
    Data = data;
    selectBorder->SetActive(false);
    iconHat->SetSprite(data.hatSprite);
    m_title->SetText(data.title);
    ShowState();
}

void HatSlotViewHolder::ShowState() {
    const std::string& way = Data.currency.name;
    const bool owned = IsOwned(Data);
    const bool equipped = GameData().equippedHats()[Data.hatIndex];
    const bool needsVideos = way == kAdsName && !owned;
    // For quest hats the amount is the id of a quest group, not a sum. The groups are asked about
    // only when the hat is a quest hat that is not owned yet.
    const bool needsQuests =
        way == kMissionName && !owned && !MissionScreen::DoneGroupQuestById(Data.currency.amount);

    btnEquip->GetObject().SetActive(owned && !equipped);
    btnUnequip->GetObject().SetActive(owned && equipped);
    lockIcon->SetActive(!owned && (way == kCoinsName || way == kTokenName));
    ShowPrice(*btnBuyUseCoins, way == kCoinsName);
    ShowPrice(*btnBuyUseToken, way == kTokenName);

    // The lock, the counter and the button of a video hat appear and go together, once the hat is
    // owned.
    for (GameObject* part : {lockAds.Get(), countAds.Get(), &btnBuyUseAds->GetObject()})
        part->SetActive(needsVideos);
    if (needsVideos) ShowVideosLeft();

    lockMission->SetActive(needsQuests);
    countMission->SetActive(needsQuests);
    if (!needsQuests) return;
    txtCountMission->SetText(std::to_string(kQuestSlots));
    m_questSet->SetText(fmt::format("OF SET {}", Data.currency.amount));
}

// The button of an owned hat stays, as a price tag that makes way for the equip button.
void HatSlotViewHolder::ShowPrice(Button& button, bool sold) {
    button.GetObject().SetActive(sold);
    if (!sold) return;
    LabelOf(button).SetText(FormatN0(Data.currency.amount));
    Place place = HatButtonPlace();
    // Place and scale are both set on each call, because a reused cell may go from an owned hat to
    // one for sale. At half scale the 132 by 56 button of an owned hat is drawn as 66 by 28.
    if (IsOwned(Data)) place = Anchored({0, 1}, 36, -16, place.size.x, place.size.y);
    Put(button, place);
    button.GetTransform().SetLocalScale(IsOwned(Data) ? kPriceTagScale : 1);
}

void HatSlotViewHolder::ShowVideosLeft() {
    const std::int64_t left = std::int64_t{Data.currency.amount} - VideosWatched(Data);
    // With a price of 5 and 2 videos watched this shows 3. It does not go below 1, so a hat that
    // is still not owned never reads 0.
    txtCountAds->SetText(std::to_string(std::max<std::int64_t>(left, 1)));
    GameObject& label = txtCountAds->GetObject();
    // Without the cancel and the reset, a pulse begun while another runs would start from a scale
    // part of the way up and return to that.
    Tween::CancelAll(label);
    label.GetTransform().SetLocalScale(1);
    Tween::Scale(label, Vector2{kCounterPulseScale}, kCounterPulseSeconds).PingPong(1).Unscaled();
}

void HatSlotViewHolder::BuyHatUseCoin() {
    AskToBuy(kCoinsName, "coins");
}

void HatSlotViewHolder::BuyHatUseToken() {
    AskToBuy(kTokenName, "tokens");
}

// The answers below hold the hat, not this cell, which a turn of the screen may give to another hat
// meanwhile.
void HatSlotViewHolder::AskToBuy(std::string_view currencyName, std::string_view unit) {
    // Funds are checked before the question is put, and `BuyAndEquip` takes the payment only after
    // a yes.
    if (IsOwned(Data) || Data.currency.name != currencyName || !CheckFunds(Data.currency)) return;
    const std::string question =
        fmt::format("Do you want to buy this hat with {} {}?", FormatN0(Data.currency.amount), unit);
    UIPopupToast::Instance()->ShowConfirmPopup(question, [hat = Data, index = ItemIndex(), grid = m_grid] {
        // The grid's handle is tested first, as the grid may be gone when the answer comes.
        if (!grid || !BuyAndEquip(hat)) return;
        // The hat is already on by now, so `EquipHat` only refreshes the cell and shows the hat on
        // the preview. A hat scrolled out of view has no cell and needs neither.
        if (HatSlotViewHolder* cell = grid->VisibleHolder(index)) cell->EquipHat();
    });
}

void HatSlotViewHolder::BuyHatUseAds() {
    WatchVideo(*m_grid, [hat = Data, index = ItemIndex(), &grid = *m_grid] {
        // Counted first, so that the shop's counters and the cell read the new number.
        CountVideo(hat);
        grid.GetObject().GetComponentInParent<UIShop>()->UpdateNumberHat();
        if (HatSlotViewHolder* cell = grid.VisibleHolder(index)) cell->ShowState();
    });
}

void HatSlotViewHolder::EquipHat() {
    // `SetEquipped` has this test too, but without it here a hat that is not owned would still be
    // tried on.
    if (!IsOwned(Data)) return;
    SetEquipped(Data, true);
    ShowState();
    TryHat();
}

void HatSlotViewHolder::UnequipHat() {
    SetEquipped(Data, false);
    ShowState();
}

void HatSlotViewHolder::TryHat() {
    m_grid->Preview().SetWearingHatId(Data.hatID);
    // One border is remembered for all the grids, so a tap in one also clears the mark left in
    // another. The old border goes off before the new one comes on; in the other order, a second
    // tap on the same hat would hide its border.
    Handle<GameObject>& current = EngineLocal<CurrentSelectedHat>().border;
    if (current) current->SetActive(false);
    current = selectBorder;
    current->SetActive(true);
}

}  // namespace gravelark
