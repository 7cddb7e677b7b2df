/*
 * Fills the scene's record lists from the packed tables and answers lookups in them. Instance
 * creates the manager on first use and runs Init, which passes each sheet to its reader and keeps
 * the result. The quest groups are also copied to a place outside the manager, where the static
 * QuestGroupsRead finds them. LoadRawLevelConfig uses none of these lists and works without a
 * manager.
 */
#include "data/config/data_config_mrg.h"

#include <algorithm>

#include "data/config/config_tables.h"
#include "foundation/singleton.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/save_folder.h"

namespace gravelark {
namespace {

CSVSheet Table(std::string_view name) {
    CSVSheet sheet;
    sheet.LoadResource(name);
    return sheet;
}

// Empty until Init has run once. A set without members means that the table was read and had no
// quests.
struct ReadQuestGroups {
    std::optional<std::set<int>> ids;
};

}  // namespace

DataConfigMrg* DataConfigMrg::Instance() {
    if (DataConfigMrg* found = SceneInstance<DataConfigMrg>()) return found;
    DataConfigMrg& created = GameObject::Create("DataConfigMrg").AddComponent<DataConfigMrg>();
    // The slot is filled before Init, so the manager is already registered while the tables are
    // read.
    InstanceSlot<DataConfigMrg>() = created;
    created.Init();
    return &created;
}

void DataConfigMrg::Init() {
    m_questConfigs = ReadQuests(Table("config_quests"));
    // emplace replaces the earlier set, so groups that only a previous read knew do not linger.
    std::set<int>& groups = EngineLocal<ReadQuestGroups>().ids.emplace();
    for (const QuestInfo& quest : m_questConfigs) groups.insert(quest.IdGroup);
    m_zoneParams = ReadZones(Table("config_zones"));
    m_marketObjectInfos = ReadMarketObjects(Table("config_market_objects"));
    m_marketUpgradeInfos = ReadMarketUpgrades(Table("config_market_upgrades"));
    m_marketCoinInfos = ReadMarketCoins(Table("config_market_coins"));
    m_lotteInfos = ReadLottes(Table("config_lottes"));
    m_birdInfos = ReadBirds(Table("config_birds"));
    m_tunnelParams = ReadTunnels(Table("config_tunnels"));
}

const QuestInfo* DataConfigMrg::FindQuestById(int id) const {
    const auto found = std::ranges::find(m_questConfigs, id, &QuestInfo::Id);
    return found == m_questConfigs.end() ? nullptr : &*found;
}

const std::set<int>* DataConfigMrg::QuestGroupsRead() {
    const std::optional<std::set<int>>& ids = EngineLocal<ReadQuestGroups>().ids;
    return ids ? &*ids : nullptr;
}

const MarketObjectInfo* DataConfigMrg::GetMarketConsumeObject(int slot) const {
    const auto found = std::ranges::find_if(m_marketObjectInfos, [slot](const MarketObjectInfo& object) {
        return object.ObjectType == MarketObjectType::Consume && object.Slot == slot;
    });
    return found == m_marketObjectInfos.end() ? nullptr : &*found;
}

TunnelParam DataConfigMrg::GetTunnelParam(int idx) const {
    // With no rows the upper limit would be -1, below the lower one, which std::clamp does not
    // allow. With five rows, index 7 gives row 4 and index -2 gives row 0.
    if (m_tunnelParams.empty()) return {};
    return m_tunnelParams[std::clamp(idx, 0, static_cast<int>(m_tunnelParams.size()) - 1)];
}

TunnelParam* DataConfigMrg::EditTunnelParam(int idx) {
    if (m_tunnelParams.empty()) return nullptr;
    return &m_tunnelParams[std::clamp(idx, 0, static_cast<int>(m_tunnelParams.size()) - 1)];
}

std::optional<LevelConfig> DataConfigMrg::LoadRawLevelConfig(std::string_view rawFileName) {
    const std::string file = std::string(rawFileName) + ".json";
    // Neither source may be left, whatever a table names.
    if (!StaysInFolder(file)) return std::nullopt;
    if (const SaveFolder* saves = FindOutside<SaveFolder>()) {
        const std::string path = saves->PathOf(file);
        std::string fault;
        if (std::optional<LevelConfig> level = LevelConfig::FromFile(path, fault)) return level;
        // An empty fault means that there is no such file, the usual case, so the packed level is
        // taken without a message.
        if (!fault.empty()) LevelConfig::PassOver(path, fault);
    }
    const auto text = Resources::Current().LoadText(file);
    return text ? LevelConfig::FromLevelFile(*text) : std::nullopt;
}

}  // namespace gravelark
