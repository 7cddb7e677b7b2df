// Reads the eight configuration tables, once in each scene, and hands out their records.
#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/level_config.h"
#include "platform/scene/component.h"

namespace gravelark {

class DataConfigMrg : public Component {
public:
    // The scene's manager; one that has to be created reads the tables.
    static DataConfigMrg* Instance();

    void Init();

    const std::vector<QuestInfo>& questConfigs() const { return m_questConfigs; }
    // Indexed by theme. The map editor appends a zone of its own.
    std::vector<ZoneParam>& zoneParams() { return m_zoneParams; }
    const std::vector<MarketObjectInfo>& marketObjectInfos() const { return m_marketObjectInfos; }
    const std::vector<MarketUpgradeInfo>& marketUpgradeInfos() const { return m_marketUpgradeInfos; }
    const std::vector<MarketCoinInfo>& marketCoinInfos() const { return m_marketCoinInfos; }
    const std::vector<LotteInfo>& lotteInfos() const { return m_lotteInfos; }
    const std::vector<BirdInfo>& birdInfos() const { return m_birdInfos; }
    const std::vector<TunnelParam>& tunnelParams() const { return m_tunnelParams; }

    const QuestInfo* FindQuestById(int id) const;
    // The groups of the quest table as a scene of this launch last read it, for what is kept beyond the
    // scene; null until one has.
    static const std::set<int>* QuestGroupsRead();
    const MarketObjectInfo* GetMarketConsumeObject(int slot) const;
    // By position, limited to the table; an empty table gives a record of zeros.
    TunnelParam GetTunnelParam(int idx) const;
    // The same row, for the map editor to change; null when the table is empty.
    TunnelParam* EditTunnelParam(int idx);

    // A level by its resource path, without extension: the user's own file of that path in the save folder,
    // which the map editor writes, or else the packed one. None when neither is a level. An own file that
    // cannot be read or is no level is passed over, and said so once on stderr.
    static std::optional<LevelConfig> LoadRawLevelConfig(std::string_view rawFileName);

private:
    std::vector<QuestInfo> m_questConfigs;
    std::vector<ZoneParam> m_zoneParams;
    std::vector<MarketObjectInfo> m_marketObjectInfos;
    std::vector<MarketUpgradeInfo> m_marketUpgradeInfos;
    std::vector<MarketCoinInfo> m_marketCoinInfos;
    std::vector<LotteInfo> m_lotteInfos;
    std::vector<BirdInfo> m_birdInfos;
    std::vector<TunnelParam> m_tunnelParams;
};

}  // namespace gravelark
