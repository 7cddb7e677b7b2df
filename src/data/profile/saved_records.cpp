/*
 * Turns the two profile records into JSON text and back. The Members overloads list the fields
 * that take part, and IngameData reaches the QuestDetail list through activeQuests. The changed
 * flag is in no list and so is not saved.
 */
#include "data/profile/saved_records.h"

#include "foundation/json_record.h"

namespace gravelark {
namespace json_record {

void Members(auto& visit, Record<CommonData> auto& record) {
    JSON_MEMBER(potion);
    JSON_MEMBER(nextPotionPercent);
    JSON_MEMBER(lotterUnlockedBackground);
    JSON_MEMBER(gold);
    JSON_MEMBER(gem);
    JSON_MEMBER(brain);
    JSON_MEMBER(lastHighestBrain);
    JSON_MEMBER(consumeObjects);
    JSON_MEMBER(boughtSkillUpgrades);
    JSON_MEMBER(ownedHats);
    JSON_MEMBER(equippedHats);
    JSON_MEMBER(ownedEggs);
    JSON_MEMBER(equipedBird0);
    JSON_MEMBER(equipedBird1);
    JSON_MEMBER(indexCurrentThemeSelect);
    JSON_MEMBER(indexPreThemeSelect);
    JSON_MEMBER(currentBoost);
    JSON_MEMBER(timeBoost);
    JSON_MEMBER(bgmStatus);
    JSON_MEMBER(soundStatus);
    JSON_MEMBER(ownedThemes);
    JSON_MEMBER(selectThemes);
    JSON_MEMBER(hasDoneTutorial);
    JSON_MEMBER(goldBonusTimeLeft);
    JSON_MEMBER(curDay);
    JSON_MEMBER(curDayMission);
    JSON_MEMBER(indexDailyGift);
    JSON_MEMBER(isRate);
    JSON_MEMBER(currentMission);
    JSON_MEMBER(currentProcess);
    JSON_MEMBER(maxProcess);
    JSON_MEMBER(claimMission);
    JSON_MEMBER(claimBigReward);
    JSON_MEMBER(watchAdsTimeOfHat);
    JSON_MEMBER(currentGoldBonusStatus);
    // Declared in BaseData with the current SAVE_VERSION as its default. Unlisted, it would keep
    // that default on loading, and a record from another version would pass UserData's version
    // check.
    JSON_MEMBER(version);
}

// The target drawn for a quest is saved with its progress, so a reload does not draw it again.
void Members(auto& visit, Record<QuestDetail> auto& record) {
    JSON_MEMBER(id);
    JSON_MEMBER(level);
    JSON_MEMBER(process);
    JSON_MEMBER(maxProcess);
    JSON_MEMBER(nb02);
    JSON_MEMBER(bg);
    JSON_MEMBER(setTypeValue);
}

void Members(auto& visit, Record<IngameData> auto& record) {
    JSON_MEMBER(activeQuests);
    JSON_MEMBER(version);
}

}  // namespace json_record

std::string CommonData::ToJson() const {
    return json_record::ToText(*this);
}

// Checks neither the version nor the array sizes. UserData does both after parsing.
std::optional<CommonData> CommonData::FromJson(std::string_view text) {
    return json_record::FromText<CommonData>(text);
}

std::string IngameData::ToJson() const {
    return json_record::ToText(*this);
}

std::optional<IngameData> IngameData::FromJson(std::string_view text) {
    return json_record::FromText<IngameData>(text);
}

}  // namespace gravelark
