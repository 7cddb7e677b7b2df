/*
 * Takes each reported action, drops it when a value it needs is missing, and counts it in up to
 * three places: the day's counters, the run's counters and the lifetime totals. The day and the
 * lifetime share one TrackingData object, which is read from the store on first use and then kept
 * in memory; the run's counters stand beside it and are not saved. The mission counters move only
 * while the collecting flag is on, which Load sets, but the lifetime totals do not depend on it.
 * Counting changes memory only, and Save writes the file.
 */
#include "data/statistics/local_statistics_tracker.h"

#include "data/checked.h"
#include "platform/storage/save_game_store.h"
#include "platform/storage/save_on_leaving.h"

namespace gravelark {
namespace {

using enum COLLECT_ACTION;
using Value = LocalStatisticsTracker::Value;

// Guards the std::get calls in CountForLife, which throw when the variant holds another type. An
// action whose branch there reads the value must therefore be listed here too.
bool HasNeededValue(COLLECT_ACTION action, const Value& value) {
    switch (action) {
        case SHOP_BUY_HAT_USING_COIN:
        case SHOP_BUY_HAT_USING_TOKEN:
        case SHOP_BUY_THEME:
        case LUCKY_RECIEVE_REWARD: return std::holds_alternative<int>(value);
        case PLAYER_PLAY_GAME: return std::holds_alternative<DateTime>(value);
        default: return true;
    }
}

void CountForLife(statistics::TrackingData& data, COLLECT_ACTION action, const Value& value,
                  BonusType actor) {
    statistics::IngameData& ingame = data.ingameData;
    statistics::ShopData& shop = data.shopData;
    // Adds one item and its price: with a price of 300, 2 bought and 500 spent become 3 and 800.
    const auto countPurchase = [&value](int& bought, int& spent) {
        Increase(bought);
        Increase(spent, std::get<int>(value));
    };
    switch (action) {
        case INGAME_EAT_HUMAN: return Increase(ingame.numberOfHumanCollect);
        case INGAME_FLIP_VEHICLE:
        case INGAME_FLIP_CAR:
        case INGAME_FLIP_BUS:
        case INGAME_FLIP_TANK: return Increase(ingame.numberOfVehicleDestroy);
        case INGAME_COLLECT_BONUS:
            ingame.numberApperBonusTime.Raise(actor);
            return Increase(ingame.numberOfBonusCollect);
        case INGAME_COLLECT_COIN: return Increase(ingame.numberOfCoinsCollect);
        case INGAME_REBORN: return Increase(ingame.numberOfReviveTime);
        case SHOP_BUY_HAT_USING_COIN: return countPurchase(shop.numberOfBoughtHat, shop.amountConsumeGold);
        case SHOP_BUY_HAT_USING_TOKEN: return countPurchase(shop.numberOfBoughtHat, shop.amountConsumeToken);
        case SHOP_BUY_HAT_USING_ADS: return Increase(shop.numberOfBoughtHat);
        case SHOP_EQUIP_HAT: return Increase(shop.numberOfEquippedHat);
        // Taking a hat off undoes the count of putting one on, so the number is a balance and not
        // a tally of changes.
        case SHOP_UNEQUIP_HAT: return Increase(shop.numberOfEquippedHat, -1);
        case SHOP_UPGRADE_MONSTER: return Increase(shop.numberOfBoughtUpgarade);
        case SHOP_BUY_THEME: return countPurchase(shop.numberOfBoughtTheme, shop.amountConsumeToken);
        case AD_WATCH_INTERSIAL: return Increase(data.adsData.watchIntersialAdsTime);
        case AD_WATCH_REWARD: return Increase(data.adsData.watchRewardAdsTime);
        case AD_FINISH_REWARD: return Increase(data.adsData.finishRewardAdsTime);
        case LUCKY_SPIN_WHEEL: return Increase(data.luckySpinData.numberOfSpinTime);
        case LUCKY_RECIEVE_REWARD:
            // The index comes from the caller, so a prize without a counter in the list is left
            // uncounted.
            if (int* count = ElementAt(data.luckySpinData.amoutRecieveGift, std::get<int>(value)))
                Increase(*count);
            return;
        case PLAYER_PLAY_GAME: data.playerData.lastPlayTime = std::get<DateTime>(value); return;
        default: return;
    }
}

}  // namespace

void LocalStatisticsTracker::Awake() {
    if (encodePassword.empty()) encodePassword = SaveGameStore::DefaultPassword();
    if (!serializer) serializer = &SaveGameStore::DefaultSerializer();
    if (!encoder) encoder = SaveGameStore::DefaultEncoder();
    if (!encoding) encoding = SaveGameStore::kDefaultEncoding;
    // The format is read only here, so setting it after Awake does not change the serializer.
    switch (format) {
        case SaveFormat::XML: serializer = &XmlSerializer(); break;
        case SaveFormat::JSON: serializer = &JsonSerializer(); break;
        case SaveFormat::Binary: serializer = &BinarySerializer(); break;
    }
    // The callback may outlive the tracker, hence the handle. Without loaded data there is nothing
    // new to write, and Save would first read the file only to write it back.
    SaveOnLeaving([tracker = Handle(this)] {
        if (tracker && tracker->m_trackingData) tracker->Save();
    });
}

void LocalStatisticsTracker::Load(const std::function<void()>& enableReminders) {
    // Forces a fresh read, which discards whatever was counted since the last save.
    m_trackingData.reset();
    TrackingData& data = trackingData();
    // The data must already be in memory here, because a reset saves through the tracker while
    // this call is running.
    data.dialyMissionData.CheckNewDayAndReset();
    data.PrintData();
    m_sessionData.ResetSession();
    Increase(data.playerData.numberOfPlayTime);
    // The launch is counted first, so the very first one, going from 0 to 1, already qualifies.
    if (data.playerData.numberOfPlayTime > 0 && enableReminders) enableReminders();
    m_isCollectingDialyMissionData = true;
}

void LocalStatisticsTracker::Save() {
    SaveGameStore::Save(identifier, trackingData(), StoreSettings());
    trackingData().PrintData();
}

void LocalStatisticsTracker::TriggerAction(COLLECT_ACTION action, Value paramValue, BonusType actor) {
    LocalStatisticsTracker* tracker = Instance();
    if (!tracker || !HasNeededValue(action, paramValue)) return;
    TrackingData& data = tracker->trackingData();
    if (tracker->m_isCollectingDialyMissionData) {
        data.dialyMissionData.TriggerActionByActor(action, actor);
        tracker->m_sessionData.TriggerActionByActor(action, actor);
    }
    CountForLife(data, action, paramValue, actor);
}

LocalStatisticsTracker::TrackingData& LocalStatisticsTracker::trackingData() {
    // Load replaces this object, so callers should fetch it again afterwards rather than keep the
    // reference.
    if (!m_trackingData) m_trackingData = SaveGameStore::Load<TrackingData>(identifier, StoreSettings());
    return *m_trackingData;
}

SaveGameStore::Settings LocalStatisticsTracker::StoreSettings() const {
    return {.serializer = serializer,
            .encoder = encoder,
            .encode = encode,
            .password = encodePassword,
            .encoding = encoding.value_or(SaveGameStore::kDefaultEncoding),
            .location = savePath};
}

}  // namespace gravelark
