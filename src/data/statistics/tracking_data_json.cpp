// The saved form of the statistics.
#include "data/statistics/tracking_data.h"
#include "foundation/json_record.h"

namespace gravelark::json_record {

// The record may be const or not, so one list serves both writing and reading. As a field's name
// is its key in the file, renaming the field would lose the value that existing files hold under
// the old name.
void Members(auto& visit, Record<statistics::PlayerData> auto& record) {
    JSON_MEMBER(numberOfPlayTime);
    JSON_MEMBER(lastPlayTime);
    JSON_MEMBER(numberOfRound);
}

void Members(auto& visit, Record<statistics::ShopData> auto& record) {
    JSON_MEMBER(amountConsumeGold);
    JSON_MEMBER(amountConsumeToken);
    // The spelling is part of the saved form and has to stay as it is.
    JSON_MEMBER(numberOfBoughtUpgarade);
    JSON_MEMBER(numberOfBoughtHat);
    JSON_MEMBER(numberOfEquippedHat);
    JSON_MEMBER(numberOfBoughtTheme);
}

void Members(auto& visit, Record<statistics::IngameData> auto& record) {
    JSON_MEMBER(numberOfReviveTime);
    JSON_MEMBER(numberOfHumanCollect);
    JSON_MEMBER(numberOfVehicleDestroy);
    JSON_MEMBER(numberOfMovingCarDestroy);
    JSON_MEMBER(numberOfBonusCollect);
    JSON_MEMBER(numberOfCoinsCollect);
    // Saved by position, so reordering BonusType would hand the saved counts to other forms.
    JSON_MEMBER(numberApperBonusTime);
}

void Members(auto& visit, Record<statistics::LuckySpinTrack> auto& record) {
    JSON_MEMBER(numberOfSpinTime);
    JSON_MEMBER(amoutRecieveGift);
}

void Members(auto& visit, Record<statistics::AdsTrack> auto& record) {
    JSON_MEMBER(watchIntersialAdsTime);
    JSON_MEMBER(watchRewardAdsTime);
    JSON_MEMBER(finishRewardAdsTime);
}

// Names the inherited counters along with the day's own, so a field added to PlayCounters is saved
// only once it is listed here too.
void Members(auto& visit, Record<statistics::DIALY_MISSON_DATA> auto& record) {
    // Saved with the counts so that CheckNewDayAndReset can tell after a restart whether they
    // belong to the current day.
    JSON_MEMBER(collectOnDateOfYear);
    JSON_MEMBER(eatHumanTime);
    JSON_MEMBER(flipVehicleTime);
    JSON_MEMBER(flipCarTime);
    JSON_MEMBER(flipBusTime);
    JSON_MEMBER(flipTankTime);
    JSON_MEMBER(collectBonusTime);
    JSON_MEMBER(collectCoinTime);
    JSON_MEMBER(destroyBom);
    JSON_MEMBER(buyHatTime);
    JSON_MEMBER(buyHatUsingCoinTime);
    JSON_MEMBER(buyHatUsingTokenTime);
    JSON_MEMBER(buyHatUsingAdsTime);
    JSON_MEMBER(upgradeMonsterTime);
}

void Members(auto& visit, Record<statistics::TrackingData> auto& record) {
    JSON_MEMBER(playerData);
    JSON_MEMBER(shopData);
    JSON_MEMBER(ingameData);
    JSON_MEMBER(luckySpinData);
    JSON_MEMBER(adsData);
    JSON_MEMBER(dialyMissionData);
}

}  // namespace gravelark::json_record

namespace gravelark::statistics {
namespace {

// Nothing is counted past a list's own length, and whatever lies there would be written back with every save.
std::optional<TrackingData> Cut(std::optional<TrackingData> data) {
    // A failed read passes through as none.
    if (!data) return data;
    const auto cut = [](std::vector<int>& list, int length) {
        // Only shortens: 9 prize counts become 7, but a list of 5 stays at 5, as the counting code
        // copes with missing entries.
        if (std::ssize(list) > length) list.resize(length);
    };
    cut(data->luckySpinData.amoutRecieveGift, LuckySpinTrack::kPrizeCount);
    DIALY_MISSON_DATA& day = data->dialyMissionData;
    // Holds all the lists by form in the saved data; a new one must be added here to be cut as
    // well.
    for (PerForm* list :
         {&data->ingameData.numberApperBonusTime, &day.eatHumanTime, &day.flipVehicleTime, &day.flipCarTime,
          &day.flipBusTime, &day.flipTankTime, &day.collectCoinTime, &day.destroyBom}) {
        cut(*list, kFormCount);
    }
    return data;
}

}  // namespace

std::string TrackingData::ToJson() const {
    return json_record::ToText(*this);
}

std::optional<TrackingData> TrackingData::FromJson(std::string_view text) {
    return Cut(json_record::FromText<TrackingData>(text));
}

void TrackingData::ToTree(nlohmann::ordered_json& tree) const {
    // Replaces whatever the tree held before.
    tree = json_record::Write(*this);
}

std::optional<TrackingData> TrackingData::FromTree(const nlohmann::ordered_json& tree) {
    return Cut(json_record::FromTree<TrackingData>(tree));
}

}  // namespace gravelark::statistics
