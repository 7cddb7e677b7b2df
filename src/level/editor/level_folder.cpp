#include "level/editor/level_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "foundation/utility/folders.h"
#include "level/level_layout.h"
#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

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

std::optional<LevelConfig> ReadLevelFile(const std::string& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    std::optional<LevelConfig> level = text ? LevelConfig::FromLevelFile(*text) : std::nullopt;
    if (!level || std::ssize(level->HeightMap) > kMaxLevelColumns ||
        std::ssize(level->PlacementObjects) > kMaxLevelObjects) {
        LevelConfig::PassOver(path);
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

std::vector<LevelConfig> LevelFolder::Read(const std::vector<ZoneParam>& zones, int zoneIdx) const {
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
            std::optional<LevelConfig> level = ReadLevelFile(path);
            if (!level) continue;
            level->ZoneIdx = ZoneNamedBy(fileName, zones, zoneIdx);
            levels.push_back(*std::move(level));
            break;
        }
    }
    std::ranges::stable_sort(levels, {}, &LevelConfig::TunnelIdx);
    return levels;
}

std::error_code LevelFolder::Write(const ZoneParam& zone, const LevelConfig& level) const {
    // Without the folder the write fails too, and can say why.
    Quarrymint::Utils::CheckPath(m_path);
    const std::string text = level.ToJson();
    // Nor is a level written that no run would read.
    if (text.size() > kLargestFile) return std::make_error_code(std::errc::file_too_large);
    return WriteTextFile(m_path + FileName(zone, level), text);
}

std::string LevelFolder::FileName(const ZoneParam& zone, const LevelConfig& level) {
    return fmt::format("{}{}_{}.json", PrefixOf(zone), level.TunnelIdx, static_cast<char>(level.Version));
}

}  // namespace gravelark
