// The statistics as the debug log shows them.
#include <fmt/core.h>

#include <initializer_list>
#include <utility>

#include "data/statistics/tracking_data.h"
#include "platform/scene/log.h"

namespace gravelark::statistics {
namespace {

std::string Line(std::string_view label, const auto& value) {
    // The line break comes first, so lines can be appended to a section or to each other without a
    // separator: "Spins" with 3 gives "=>Spins: 3" on a new line.
    return fmt::format("\n=>{}: {}", label, value);
}

// Takes whole numbers only; callers append dates and lists with Line afterwards.
std::string Section(std::string_view title,
                    std::initializer_list<std::pair<std::string_view, int>> counters) {
    std::string text = fmt::format("*****{} ***** ", title);
    for (const auto& [label, value] : counters) text += Line(label, value);
    return text;
}

std::string Joined(const std::vector<int>& counts) {
    std::string text;
    // The separator depends on the text so far, so only the first count goes without a space: {2,
    // 0, 5} becomes "2 0 5", and an empty list gives an empty text.
    for (const int count : counts) text += fmt::format("{}{}", text.empty() ? "" : " ", count);
    return text;
}

}  // namespace

std::string PlayerData::InfoString() const {
    // The date is put together as month/day/year and leaves out the time of day, although the
    // start of the run is stored as a full DateTime.
    return Section("PlayerData",
                   {{"Number Of Play Time", numberOfPlayTime}, {"Number Of Round", numberOfRound}}) +
           Line("Last Play Time",
                fmt::format("{}/{}/{}", lastPlayTime.Month(), lastPlayTime.Day(), lastPlayTime.Year()));
}

std::string ShopData::InfoString() const {
    // The token amount covers hats and themes together, while gold is spent on hats alone.
    return Section("ShopData", {{"Amount Consume Gold", amountConsumeGold},
                                {"Amount Consume Token", amountConsumeToken},
                                {"Bought Upgrades", numberOfBoughtUpgarade},
                                {"Bought Hats", numberOfBoughtHat},
                                {"Equipped Hats", numberOfEquippedHat},
                                {"Bought Themes", numberOfBoughtTheme}});
}

std::string IngameData::InfoString() const {
    // The counts by form carry no names. Their position in the line is the number of the
    // BonusType, so the line has to be read against that enum.
    return Section("IngameData", {{"Revivals", numberOfReviveTime},
                                  {"Humans", numberOfHumanCollect},
                                  {"Vehicles", numberOfVehicleDestroy},
                                  {"Moving Cars", numberOfMovingCarDestroy},
                                  {"Bonuses", numberOfBonusCollect},
                                  {"Coins", numberOfCoinsCollect}}) +
           Line("Bonuses By Form", Joined(numberApperBonusTime));
}

std::string LuckySpinTrack::InfoString() const {
    // The position of a count is the index of the prize that LUCKY_RECIEVE_REWARD reported.
    return Section("LuckySpinTrack", {{"Spins", numberOfSpinTime}}) +
           Line("Prizes", Joined(amoutRecieveGift));
}

std::string AdsTrack::InfoString() const {
    return Section("AdsTrack", {{"Interstitials Watched", watchIntersialAdsTime},
                                {"Rewarded Watched", watchRewardAdsTime},
                                {"Rewarded Finished", finishRewardAdsTime}});
}

std::string PlayCounters::Describe(std::string_view period) const {
    // Both parts of the text walk this table, so a new PerForm counter needs one entry here to
    // show up in the totals and in the lines by form. The bonuses are a plain number without
    // forms, so each InfoString prints them itself.
    const std::pair<std::string_view, const PerForm*> lists[] = {
        {"human", &eatHumanTime}, {"dust bin", &flipVehicleTime}, {"car", &flipCarTime},
        {"bus", &flipBusTime},    {"tank", &flipTankTime},        {"coins", &collectCoinTime},
        {"bomb", &destroyBom}};
    std::string text;
    for (const auto& [name, list] : lists)
        text += Line(fmt::format("Total {} get in {}", name, period), list->Total());
    text += "\n----------------- Actor data-------------------";
    // Runs over the forms and not over a list's length, because the lists may differ in length; Of
    // supplies 0 where one is too short.
    for (int index = 0; index < kFormCount; ++index) {
        const auto form = static_cast<BonusType>(index);
        text += fmt::format("\n{}:", ToString(form));
        for (const auto& [name, list] : lists) text += fmt::format("  {} {}", name, list->Of(form));
    }
    return text;
}

std::string DIALY_MISSON_DATA::InfoString() const {
    // Shows hats as one sum; the split by way of paying is counted but not printed.
    return Section("DailyMissionData", {{"Day Of Year", collectOnDateOfYear},
                                        {"Bonuses", collectBonusTime},
                                        {"Bought Hats", buyHatTime},
                                        {"Bought Upgrades", upgradeMonsterTime}}) +
           Describe("day");
}

std::string SESSION_DATA::InfoString() const {
    return Section("SessionData", {{"Bonuses", collectBonusTime}}) + Describe("session");
}

// The run's counters are missing from this output because the tracker holds them outside
// TrackingData; SESSION_DATA::InfoString gives their text. The tracker calls this after loading
// and after each save.
void TrackingData::PrintData() const {
    Log::Info(
        "----------------------Tracking Data----------------------\n{}\n{}\n{}\n{}\n{}\n{}\n"
        "---------------------------------------------------------",
        playerData.InfoString(), shopData.InfoString(), ingameData.InfoString(), adsData.InfoString(),
        luckySpinData.InfoString(), dialyMissionData.InfoString());
}

}  // namespace gravelark::statistics
