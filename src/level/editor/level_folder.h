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

    // Saves in `path`. With `shipped`, its levels are listed too, but a file of `path` goes before the one of
    // the same name there. Both end in a slash.
    explicit LevelFolder(std::string path, std::string shipped = {})
        : m_path(std::move(path)), m_shipped(std::move(shipped)) {}

    const std::string& Path() const { return m_path; }
    // Empty when there is none.
    const std::string& Shipped() const { return m_shipped; }
    // The version table beside the folder, as in the game's sources: "<path>../tables/level_versions.csv".
    std::string VersionTable() const;

    // The levels whose file names begin with the zone's, by tunnel and version. A file that is no level, or
    // is larger than a run builds, is left out. Zone, tunnel and version come back valid, whatever it says.
    std::vector<LevelConfig> Read(const std::vector<ZoneParam>& zones, int zoneIdx) const;
    // Creates the folder if need be. On failure an older file of that name is untouched.
    [[nodiscard]] std::error_code Write(const ZoneParam& zone, const LevelConfig& level) const;

    // "old_town_3_a.json"
    static std::string FileName(const ZoneParam& zone, const LevelConfig& level);

private:
    std::string m_path;
    std::string m_shipped;
};

}  // namespace gravelark
