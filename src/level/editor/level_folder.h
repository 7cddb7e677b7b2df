// The folder of level files that the map editor works in.
#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/level_config.h"

namespace gravelark {

class LevelFolder {
public:
    static constexpr char16_t kFirstVersion = u'a';
    static constexpr char16_t kLastVersion = u'y';

    // `path` ends in a slash.
    explicit LevelFolder(std::string path) : m_path(std::move(path)) {}

    // The levels whose file names begin with the zone's, by tunnel and version. A file that is no level, or
    // is larger than a run builds, is left out. Zone, tunnel and version come back valid, whatever it says.
    std::vector<LevelConfig> Read(const std::vector<ZoneParam>& zones, int zoneIdx) const;
    // Creates the folder if need be. On failure an older file of that name is untouched.
    [[nodiscard]] std::error_code Write(const ZoneParam& zone, const LevelConfig& level) const;

    // "old_town_3_a.json"
    static std::string FileName(const ZoneParam& zone, const LevelConfig& level);

private:
    std::string m_path;
};

}  // namespace gravelark
