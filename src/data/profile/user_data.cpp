#include "data/profile/user_data.h"

#include <algorithm>

#include "data/config/config_records.h"
#include "platform/scene/log.h"
#include "platform/storage/preference_store.h"

namespace gravelark {
namespace {

void Repair(IngameData& record) {
    UserData::CorrectArray(record.activeQuests, kQuestSlots, {});
}

void Repair(CommonData& common) {
    using namespace GameDefines;
    UserData::CorrectArray(common.consumeObjects, MAX_CONSUME_OBJECT_KIND, 0);
    UserData::CorrectArray(common.boughtSkillUpgrades, MAX_SKILL_UPGRADES, false);
    UserData::CorrectArray(common.ownedHats, MAX_HAT, false);
    UserData::CorrectArray(common.equippedHats, MAX_HAT, false);
    UserData::CorrectArray(common.ownedThemes, MAX_THEME, false);
    // Nothing reads it, and a record that never had it goes on without it.
    if (common.selectThemes) UserData::CorrectArray(*common.selectThemes, MAX_THEME, false);
    UserData::CorrectArray(common.watchAdsTimeOfHat, MAX_HAT, 0);
    UserData::CorrectArray(common.currentMission, kDailyMissionSlots, -1);
    UserData::CorrectArray(common.currentProcess, kDailyMissionSlots, -1);
    UserData::CorrectArray(common.maxProcess, kDailyMissionSlots, -1);
    UserData::CorrectArray(common.claimMission, kDailyMissionSlots, false);
    UserData::CorrectArray(common.ownedEggs, MAX_KIND_EGGS, 0);

    std::fill_n(common.ownedThemes.begin(), FREE_THEMES, true);
    for (int* bird : {&common.equipedBird0, &common.equipedBird1}) {
        if (HasIndex(common.ownedEggs, *bird) && common.ownedEggs[*bird] < 1) *bird = -1;
    }
}

bool IsUsable(const auto& record) {
    return record && record->version == GameDefines::SAVE_VERSION;
}

// As the preference file is read, before anything is saved: a record is kept no longer than it would be
// written once repaired, so that lists far past what it keeps cannot hold the file at its bound. A record
// that cannot be used is kept aside at once, rather than under its key until the record is next written.
template <class Record>
bool MendRecord(std::string& text) {
    std::optional<Record> record = Record::FromJson(text);
    if (!IsUsable(record)) return false;
    Repair(*record);
    std::string repaired = record->ToJson();
    if (repaired.size() < text.size()) text = std::move(repaired);
    return true;
}

const bool kKeysDeclared = PreferenceStore::DeclareMended(UserData::kCommonDataKey, MendRecord<CommonData>) &&
                           PreferenceStore::DeclareMended(UserData::kIngameDataKey, MendRecord<IngameData>);

template <class Record>
Record LoadRecord(std::string_view key) {
    const std::string text = Preferences().GetString(key);
    Log::Info("{}", text);
    std::optional<Record> record = Record::FromJson(text);
    if (IsUsable(record)) return std::move(*record);
    Preferences().KeepDamaged(key);
    return {};
}

}  // namespace

void UserData::Load() {
    m_commonData = LoadRecord<CommonData>(kCommonDataKey);
    m_ingameData = LoadRecord<IngameData>(kIngameDataKey);
}

void UserData::Verify() {
    Repair(m_ingameData);
    Repair(m_commonData);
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
