// The saved statistics: lifetime totals and the day's counters. The fields are saved under these very names.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/statistics/mission_counters.h"
#include "platform/device/date_time.h"

namespace gravelark::statistics {

struct PlayerData {
    int numberOfPlayTime = 0;  // launches
    DateTime lastPlayTime;     // when the last run started
    int numberOfRound = 0;

    std::string InfoString() const;
};

struct ShopData {
    int amountConsumeGold = 0;
    int amountConsumeToken = 0;
    int numberOfBoughtUpgarade = 0;
    int numberOfBoughtHat = 0;
    int numberOfEquippedHat = 0;
    int numberOfBoughtTheme = 0;

    std::string InfoString() const;
};

struct IngameData {
    int numberOfReviveTime = 0;
    int numberOfHumanCollect = 0;
    int numberOfVehicleDestroy = 0;
    int numberOfMovingCarDestroy = 0;
    int numberOfBonusCollect = 0;
    int numberOfCoinsCollect = 0;
    PerForm numberApperBonusTime;

    std::string InfoString() const;
};

struct LuckySpinTrack {
    static constexpr int kPrizeCount = 7;

    int numberOfSpinTime = 0;
    std::vector<int> amoutRecieveGift = std::vector<int>(kPrizeCount);

    std::string InfoString() const;
};

struct AdsTrack {
    int watchIntersialAdsTime = 0;
    int watchRewardAdsTime = 0;
    int finishRewardAdsTime = 0;

    std::string InfoString() const;
};

struct TrackingData {
    PlayerData playerData;
    ShopData shopData;
    IngameData ingameData;
    LuckySpinTrack luckySpinData;
    AdsTrack adsData;
    DIALY_MISSON_DATA dialyMissionData;

    // Writes everything to the debug log.
    void PrintData() const;

    std::string ToJson() const;
    // Both readers cut a list that is longer than the game keeps it.
    static std::optional<TrackingData> FromJson(std::string_view text);
    // For the save-game store.
    void ToTree(nlohmann::ordered_json& tree) const;
    static std::optional<TrackingData> FromTree(const nlohmann::ordered_json& tree);
};

}  // namespace gravelark::statistics
