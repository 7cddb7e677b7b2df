/*
 * Holds the player's saved data for the whole launch, deals quests and writes changed records to
 * the preference store. Instance loads the profile on first use and arranges a last save on
 * leaving. A save without force only marks its record; Update later writes the marked ones, at
 * most about once a second. LoadProfile must read the user data before GenerateQuest, which looks
 * at the potion count and the quest slots.
 */
#include "data/profile/local_player_profile.h"

#include <algorithm>
#include <set>

#include "data/config/data_config_mrg.h"
#include "data/profile/saved_sound_switches.h"
#include "data/quests/quest_mgr.h"
#include "foundation/singleton.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/save_on_leaving.h"

namespace gravelark {
namespace {

constexpr float kSecondsBetweenSaves = 1;

// A requirement of -1 keeps a quest out whatever the potion count, and so does holding it in a
// slot already. Empty slots are passed over.
bool IsEligible(const QuestInfo& row, UserData& data) {
    const auto isThisQuest = [&row](const auto& quest) { return quest && quest->id == row.Id; };
    return row.PotionRequire != -1 && row.PotionRequire <= data.potion() &&
           std::ranges::none_of(data.activeQuests(), isThisQuest);
}

// Group 0 holds the daily missions. Counting it would let a deal draw a group that does not exist.
int CountGroups(const std::vector<QuestInfo>& table) {
    std::set<int> groups;
    for (const QuestInfo& row : table) groups.insert(row.IdGroup);
    groups.erase(0);
    return static_cast<int>(groups.size());
}

}  // namespace

LocalPlayerProfile* LocalPlayerProfile::Instance() {
    if (LocalPlayerProfile* existing = InstanceSlot<LocalPlayerProfile>()) return existing;
    LocalPlayerProfile& created = PersistentInstance<LocalPlayerProfile>();
    created.LoadProfile();
    SoundSwitches::Install(std::make_unique<SavedSoundSwitches>());
    // This writes what is still waiting for Update. The handle is tested because the profile may
    // be gone by then.
    SaveOnLeaving([profile = Handle(created)] {
        if (profile) profile->SaveChangedRecords();
    });
    return &created;
}

void LocalPlayerProfile::LoadProfile() {
    m_userData = {};
    m_userData.Load();
    m_userData.Verify();
    GenerateQuest();
    m_gameResultData.Reset();
    m_delayNextSave = 0;
}

void LocalPlayerProfile::Reset() {
    ClearPrefs();
    LoadProfile();
}

void LocalPlayerProfile::ClearPrefs() {
    Preferences().DeleteKey("UserData");
}

// Once the store has the text it answers for it: should the disk fail, the store keeps it and tries again.
template <class Record>
void LocalPlayerProfile::SaveRecord(Record& record, std::string_view key, std::string_view logLine,
                                    bool bForce) {
    if (!bForce) return record.SetChanged(true);
    if (!record.IsChanged()) return;
    // The pause holds back Update, not this function, so SaveChangedRecords can still write the
    // second record right after the first.
    m_delayNextSave = kSecondsBetweenSaves;
    Preferences().SetString(key, record.ToJson());
    Log::Info("{}", logLine);
    record.SetChanged(false);
}

void LocalPlayerProfile::SaveCommonData(bool bForce) {
    SaveRecord(m_userData.commonData(), UserData::kCommonDataKey, "SaveCommonData", bForce);
}

void LocalPlayerProfile::SaveIngameData(bool bForce) {
    SaveRecord(m_userData.ingameData(), UserData::kIngameDataKey, "SaveIngameData", bForce);
}

void LocalPlayerProfile::SaveChangedRecords() {
    SaveCommonData(true);
    SaveIngameData(true);
}

void LocalPlayerProfile::Update() {
    // Changes made during the pause are gathered into one write. Once it has run out it stays so
    // until something is written, and a new change then goes out with the next Update.
    if (m_delayNextSave > 0) {
        m_delayNextSave -= Time::Delta();
    } else {
        SaveChangedRecords();
    }
}

void LocalPlayerProfile::GenerateQuest() {
    const std::vector<QuestInfo>& table = DataConfigMrg::Instance()->questConfigs();
    auto& slots = m_userData.activeQuests();
    for (const std::optional<QuestDetail>& slot : slots) {
        if (slot) continue;
        // With nothing eligible the slots stay as they are. An empty table also ends here, before
        // a group is drawn from none.
        if (std::ranges::none_of(table, [this](const QuestInfo& row) { return IsEligible(row, m_userData); }))
            return;
        const int group = Random::Range(1, CountGroups(table) + 1);
        auto next = slots.begin();
        for (const QuestInfo& row : table) {
            // The group is laid out in table order from the first slot on, replacing what is
            // there; rows beyond the last slot are left out.
            if (row.IdGroup == group && next != slots.end()) *next++ = QuestMgr::GenerateDetailQuest(row, 0);
        }
        SaveIngameData();
    }
}

}  // namespace gravelark
