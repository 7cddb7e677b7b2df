// The folder of level files that the map editor works in.
#pragma once

#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/level_config.h"
#include "platform/storage/save_folder.h"

namespace gravelark {

class LevelFolder {
public:
    static constexpr char16_t kFirstVersion = u'a';
    static constexpr char16_t kLastVersion = u'y';

    // How Write sets aside a file in the way: KeepDamagedFile (platform/storage/save_folder.h), unless a test
    // has it fail.
    using SetAside = std::error_code (*)(const std::string& path, std::string* keptAs);

    // Saves in `path`. With `shipped`, its levels are listed too, but a file of `path` goes before the one of
    // the same name there. Both end in a slash.
    explicit LevelFolder(std::string path, std::string shipped = {}, SetAside setAside = KeepDamagedFile)
        : m_path(std::move(path)), m_shipped(std::move(shipped)), m_setAside(setAside) {}

    const std::string& Path() const { return m_path; }
    // Empty when there is none.
    const std::string& Shipped() const { return m_shipped; }
    // The version table beside the folder, as in the game's sources: "<path>../tables/level_versions.csv".
    std::string VersionTable() const;

    // By file name: why a file of `Path()` holds no level that the editor reads, as "is not valid JSON at
    // line 3, column 5".
    using PassedOver = std::map<std::string, std::string>;

    // The levels whose file names begin with the zone's, by tunnel and version. A file that is no level, or
    // is larger than a run builds, is left out, with one line on stderr; `passedOver` gets those of `Path()`.
    // Zone, tunnel and version come back valid, whatever the file says.
    std::vector<LevelConfig> Read(const std::vector<ZoneParam>& zones, int zoneIdx,
                                  PassedOver* passedOver = nullptr) const;

    struct Saving {
        std::error_code error;
        // The path under which the file that was there is kept, when the editor could not read it.
        std::string keptAs;
        // The error came from setting that file aside, and nothing was written.
        bool isKeepingFailed = false;
    };
    // Creates the folder if need be. A file of that name that holds no level that the editor reads, or
    // that is no regular file (a link that leads to none included), is first set aside under its
    // DamagedName (platform/storage/save_folder.h), and if that fails nothing is written. If the write
    // fails after a set-aside, the old file stays at `keptAs` and nothing stands under the name; on any
    // other failure an older file of that name is untouched.
    [[nodiscard]] Saving Write(const ZoneParam& zone, const LevelConfig& level) const;

    // "old_town_3_a.json"
    static std::string FileName(const ZoneParam& zone, const LevelConfig& level);

private:
    std::string m_path;
    std::string m_shipped;
    SetAside m_setAside;
};

}  // namespace gravelark
