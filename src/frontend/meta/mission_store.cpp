#include "frontend/meta/mission_store.h"

#include <set>

#include "data/config/config_tables.h"
#include "foundation/json_record.h"
#include "frontend/meta/mission_manager.h"
#include "platform/storage/preference_store.h"

namespace gravelark {
namespace json_record {

void Members(auto& visit, Record<Mission> auto& record) {
    JSON_MEMBER(Id);
    JSON_MEMBER(Nb01Min);
    JSON_MEMBER(Nb01Max);
    JSON_MEMBER(QuestTypeValue);
    JSON_MEMBER(progress);
    JSON_MEMBER(maxProgress);
    JSON_MEMBER(FormatText);
    JSON_MEMBER(slot);
    JSON_MEMBER(reward);
    JSON_MEMBER(typeMission);
    JSON_MEMBER(bonus);
    JSON_MEMBER(typeReward);
}

void Members(auto& visit, Record<MissionLst> auto& record) {
    JSON_MEMBER(mis);
}

void Members(auto& visit, Record<MissionData> auto& record) {
    JSON_MEMBER(missionLst);
}

}  // namespace json_record

namespace {

constexpr float kSecondsBeforePanel = 1;
// The game's own list holds each mission of the table once, in some 15 KiB. A saved list is kept within this
// length, so that it can take no great part of the preference file however it was written.
constexpr std::size_t kLongestList = 64 << 10;

TypeMission TypeMissionOf(std::string_view cell) {
    if (cell == "MULTI") return TypeMission::MULTI;
    if (cell == "LIMIT") return TypeMission::LIMIT;
    return cell == "ONE" ? TypeMission::ONE : TypeMission::NONE;
}

Mission ReadMission(const CSVSheet& sheet, int row, int id) {
    return {.Id = id,
            .Nb01Min = sheet.GetValueInt(row, "Nb01Min", 1),
            .Nb01Max = sheet.GetValueInt(row, "Nb01Max", 1),
            .QuestTypeValue = QuestTypeValueOf(sheet.GetValue(row, "TypeValue")),
            .FormatText = sheet.GetValue(row, "FormatText"),
            .slot = sheet.GetValueInt(row, "SlotQuest", 0),
            .reward = sheet.GetValueInt(row, "Reward", 0),
            .typeMission = TypeMissionOf(sheet.GetValue(row, "TypeQuest")),
            .bonus = sheet.GetValueInt(row, "Bonus", 0),
            .typeReward = sheet.GetValueInt(row, "TypeReward", 0)};
}

}  // namespace

void MissionConfig::Awake() {
    InstanceSlot<MissionConfig>() = this;
    InitMissionConfig([this] { LoadStore(); });
}

void MissionConfig::InitMissionConfig(const Action& callback) {
    missions.clear();
    CSVSheet sheet;
    sheet.LoadResource("config_quests");
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        if (const auto id = QuestRowId(sheet, row)) missions.push_back(ReadMission(sheet, row, *id));
    }
    if (callback) callback();
}

void MissionConfig::LoadStore() {
    MissionDataManager* store = MissionDataManager::Instance();
    if (!store) return Log::Error("Ko tim thay mision");
    store->InitData([self = Handle(this)] {
        if (self) self->StartRoutine(self->waitShowMission());
    });
}

Routine MissionConfig::waitShowMission() {
    co_await WaitSeconds(kSecondsBeforePanel);
    if (MissionManager* panel = MissionManager::instance()) {
        panel->ResetDay();
        panel->ShowMission();
    }
}

MissionData MissionData::Fresh() {
    MissionData data;
    if (const MissionConfig* table = MissionConfig::instance()) data.missionLst.mis = table->missions;
    for (Mission& mission : data.missionLst.mis) {
        mission.progress = -1;
        mission.maxProgress = 0;
    }
    return data;
}

std::string MissionData::ToJson() const {
    return json_record::ToText(*this);
}

// Reading forgives absent members, but without its list a record is of no use.
std::optional<MissionData> MissionData::FromJson(std::string_view text) {
    json_record::Json document;
    const json_record::Json::json_pointer list("/missionLst/mis");
    if (!ParseJson(text, document) || !document.contains(list) || !document.at(list).is_array())
        return std::nullopt;
    std::optional<MissionData> data = json_record::FromTree<MissionData>(document);
    if (data) data->KeepWithinBound();
    return data;
}

// Only the first entry of an id is ever found, and a later one would only be drawn in its place. Every entry
// is written back with all its members, so the length is that of the entries as they would be written.
void MissionData::KeepWithinBound() {
    std::set<int> ids;
    std::size_t length = 0;
    std::vector<Mission> kept;
    for (Mission& mission : missionLst.mis) {
        if (!ids.insert(mission.Id).second) continue;
        const std::size_t written = json_record::ToText(mission).size() + 1;
        if (length + written > kLongestList) continue;
        length += written;
        kept.push_back(std::move(mission));
    }
    missionLst.mis = std::move(kept);
}

namespace {
const bool kKeyDeclared = PreferenceStore::Declare(MissionDataManager::KEY_MS);
}  // namespace

Routine MissionDataManager::waitInit(Action callback) {
    co_await WaitSeconds(0);
    const std::string saved = Preferences().GetString(KEY_MS);
    missionData = MissionData::FromJson(saved);
    const bool isUsable = missionData.has_value();
    if (!isUsable) missionData = MissionData::Fresh();
    // Else the text would stay in the preference file for good, read or not: the store keeps what a key in
    // use holds, and the game writes this key nowhere else. One that cannot be read is kept as a damaged
    // copy, which gives way should the file be full.
    if (saved.size() > kLongestList) {
        if (!isUsable) Preferences().KeepDamaged(KEY_MS);
        Preferences().SetString(KEY_MS, missionData->ToJson());
    }
    if (callback) callback();
}

std::span<Mission> MissionDataManager::missions() {
    return missionData ? missionData->missionLst.mis : std::span<Mission>();
}

Mission* MissionDataManager::FindMission(int id) {
    const std::span<Mission> all = missions();
    const auto found = std::ranges::find(all, id, &Mission::Id);
    return found == all.end() ? nullptr : &*found;
}

void MissionDataManager::SetMission(const Mission& mission) {
    Mission* listed = FindMission(mission.Id);
    if (!listed) return;
    listed->progress = mission.progress;
    listed->maxProgress = mission.maxProgress;
    Log::Error("Set: {} {} {}", mission.Id, mission.progress, mission.maxProgress);
}

void MissionDataManager::SaveMissionData() {
    if (!missionData) return;
    Preferences().SetString(KEY_MS, missionData->ToJson());
    std::string line;
    for (const Mission& mission : missions()) line += json_record::ToText(mission) + ",";
    Log::Error("{}", line);
}

}  // namespace gravelark
