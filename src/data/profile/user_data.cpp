#include "data/profile/user_data.h"

#include <algorithm>

#include "data/config/config_records.h"
#include "platform/scene/log.h"
#include "platform/storage/preference_store.h"

namespace gravelark {
namespace {

const bool kKeysDeclared =
    PreferenceStore::Declare(UserData::kCommonDataKey) && PreferenceStore::Declare(UserData::kIngameDataKey);

template <class Record>
Record LoadRecord(std::string_view key) {
    const std::string text = Preferences().GetString(key);
    Log::Info("{}", text);
    std::optional<Record> record = Record::FromJson(text);
    if (record && record->version == GameDefines::SAVE_VERSION) return std::move(*record);
    Preferences().KeepDamaged(key);
    return {};
}

}  // namespace

void UserData::Load() {
    m_commonData = LoadRecord<CommonData>(kCommonDataKey);
    m_ingameData = LoadRecord<IngameData>(kIngameDataKey);
}

void UserData::Verify() {
    using namespace GameDefines;
    CommonData& common = m_commonData;
    CorrectArray(m_ingameData.activeQuests, kQuestSlots, {});
    CorrectArray(common.consumeObjects, MAX_CONSUME_OBJECT_KIND, 0);
    CorrectArray(common.boughtSkillUpgrades, MAX_SKILL_UPGRADES, false);
    CorrectArray(common.ownedHats, MAX_HAT, false);
    CorrectArray(common.equippedHats, MAX_HAT, false);
    CorrectArray(common.ownedThemes, MAX_THEME, false);
    // Nothing reads it, and a record that never had it goes on without it.
    if (common.selectThemes) CorrectArray(*common.selectThemes, MAX_THEME, false);
    CorrectArray(common.watchAdsTimeOfHat, MAX_HAT, 0);
    CorrectArray(common.currentMission, kDailyMissionSlots, -1);
    CorrectArray(common.currentProcess, kDailyMissionSlots, -1);
    CorrectArray(common.maxProcess, kDailyMissionSlots, -1);
    CorrectArray(common.claimMission, kDailyMissionSlots, false);
    CorrectArray(common.ownedEggs, MAX_KIND_EGGS, 0);

    std::fill_n(common.ownedThemes.begin(), FREE_THEMES, true);
    for (int* bird : {&common.equipedBird0, &common.equipedBird1}) {
        if (HasIndex(common.ownedEggs, *bird) && common.ownedEggs[*bird] < 1) *bird = -1;
    }
}

void UserData::SetVersion(int value) {
    m_version = value;
    m_commonData.SetChanged(true);
}

int UserData::GetBestOwnedEgg() const {
    int bird = static_cast<int>(m_commonData.ownedEggs.size()) - 1;
    while (bird >= 0 && m_commonData.ownedEggs[bird] <= 0) --bird;
    return bird;
}

int UserData::FilterEquipedBirdLevel(int birdId) const {
    if (birdId != equipedBird0() && birdId != equipedBird1()) return 0;
    return std::min(kMaxBirdLevel, ValueAt(m_commonData.ownedEggs, birdId));
}

}  // namespace gravelark
