#include "level/editor/level_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "foundation/utility/folders.h"
#include "level/level_layout.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/save_folder.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;

std::string PrefixOf(const ZoneParam& zone) {
    return zone.GetIdName() + "_";
}

// A run finds a level by its file's name, so the name decides the zone. Going by the index inside a file that
// was copied from another zone would save over that zone's level.
int ZoneNamedBy(std::string_view fileName, const std::vector<ZoneParam>& zones, int listedUnder) {
    int best = listedUnder;
    for (int i = 0; i < std::ssize(zones); ++i) {
        const std::string prefix = PrefixOf(zones[i]);
        if (fileName.starts_with(prefix) && prefix.size() > PrefixOf(zones[best]).size()) best = i;
    }
    return best;
}

// The level at `path`, or why the editor passes over what is there; `fault` stays empty only when nothing
// is. Neither a pipe nor a device is opened, let alone read. A folder is no file of the editor's, but a link
// to one is, as is a link that leads nowhere: a write would replace them.
std::optional<LevelConfig> ReadLevelFile(const std::string& path, std::string& fault) {
    fault.clear();
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (fs::is_directory(own)) return std::nullopt;
    const fs::file_status status = fs::status(path, error);
    if ((fs::is_symlink(own) || fs::exists(status)) && !fs::is_regular_file(status)) {
        fault = WhyUnread(std::make_error_code(std::errc::not_supported));
        return std::nullopt;
    }
    std::optional<LevelConfig> level = LevelConfig::FromFile(path, fault);
    if (!level) return std::nullopt;
    if (std::ssize(level->HeightMap) > kMaxLevelColumns) {
        fault = fmt::format("has more than {} columns", kMaxLevelColumns);
        return std::nullopt;
    }
    if (std::ssize(level->PlacementObjects) > kMaxLevelObjects) {
        fault = fmt::format("has more than {} placements", kMaxLevelObjects);
        return std::nullopt;
    }
    level->TunnelIdx = std::max(level->TunnelIdx, 0);
    level->Version = std::clamp(level->Version, LevelFolder::kFirstVersion, LevelFolder::kLastVersion);
    return level;
}

}  // namespace

std::string LevelFolder::VersionTable() const {
    return m_path + "../tables/level_versions.csv";
}

std::vector<LevelConfig> LevelFolder::Read(const std::vector<ZoneParam>& zones, int zoneIdx,
                                           PassedOver* passedOver) const {
    if (passedOver) passedOver->clear();
    // By file name, which decides what a run plays: the own file first, as in a run.
    std::map<std::string, std::vector<std::string>> files;
    for (const std::string& folder : {m_path, m_shipped}) {
        if (folder.empty()) continue;
        for (std::string& path : ListFiles(folder, ".json"))
            files[path.substr(path.rfind('/') + 1)].push_back(std::move(path));
    }
    std::vector<LevelConfig> levels;
    for (const auto& [fileName, paths] : files) {
        if (!fileName.starts_with(PrefixOf(zones[zoneIdx]))) continue;
        for (const std::string& path : paths) {
            std::string fault;
            std::optional<LevelConfig> level = ReadLevelFile(path, fault);
            if (!level) {
                if (fault.empty()) continue;
                LevelConfig::PassOver(path, fault);
                if (passedOver && path == m_path + fileName) passedOver->emplace(fileName, std::move(fault));
                continue;
            }
            level->ZoneIdx = ZoneNamedBy(fileName, zones, zoneIdx);
            levels.push_back(*std::move(level));
            break;
        }
    }
    std::ranges::stable_sort(levels, {}, &LevelConfig::TunnelIdx);
    return levels;
}

LevelFolder::Saving LevelFolder::Write(const ZoneParam& zone, const LevelConfig& level) const {
    // Without the folder the write fails too, and can say why.
    Quarrymint::Utils::CheckPath(m_path);
    const std::string text = level.ToJson();
    // Nor is a level written that no run would read.
    if (text.size() > kLargestFile) return {.error = std::make_error_code(std::errc::file_too_large)};
    const std::string path = m_path + FileName(zone, level);
    // Looked at again now: it may have been edited since it was listed. The rename of a write would replace
    // it, and a pipe or a device with it.
    Saving saving;
    std::string fault;
    if (!ReadLevelFile(path, fault) && !fault.empty()) {
        saving.error = m_setAside(path, &saving.keptAs);
        saving.isKeepingFailed = static_cast<bool>(saving.error);
        if (saving.error) return saving;
    }
    saving.error = WriteTextFile(path, text);
    return saving;
}

std::string LevelFolder::FileName(const ZoneParam& zone, const LevelConfig& level) {
    return fmt::format("{}{}_{}.json", PrefixOf(zone), level.TunnelIdx, static_cast<char>(level.Version));
}

}  // namespace gravelark
