#include "data/config/level_config.h"

#include <fmt/core.h>

#include <cstdio>
#include <set>

#include "data/game_defines.h"
#include "foundation/json_record.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

struct PassedOverLevels {
    std::set<std::string> paths;
};

constexpr int kFileIndent = 2;
constexpr int kBlockHeight = 3;

int HeightOf(char column) {
    switch (column) {
        case '0': return 0;
        case '1': return 1;
        case '3': return kBlockHeight;
        default: return LevelConfig::kGap;
    }
}

std::string ToUtf8(char16_t letter) {
    const auto tail = [letter](int shift) { return static_cast<char>(0x80 | ((letter >> shift) & 0x3f)); };
    if (letter < 0x80) return {static_cast<char>(letter)};
    if (letter < 0x800) return {static_cast<char>(0xc0 | letter >> 6), tail(0)};
    return {static_cast<char>(0xe0 | letter >> 12), tail(6), tail(0)};
}

char16_t OnlyLetterOf(const std::string& text) {
    constexpr int kLeadMasks[] = {0x7f, 0x1f, 0x0f};
    json_record::Require(!text.empty() && text.size() <= std::size(kLeadMasks));
    int letter = text[0] & kLeadMasks[text.size() - 1];
    for (const char tail : text.substr(1)) letter = letter << 6 | (tail & 0x3f);
    json_record::Require(ToUtf8(static_cast<char16_t>(letter)) == text);
    return static_cast<char16_t>(letter);
}

}  // namespace

namespace json_record {

void Members(auto& visit, Record<PlacementObjectInfo> auto& record) {
    JSON_MEMBER(ObjectType);
    JSON_MEMBER(SizeX);
    JSON_MEMBER(SizeY);
    JSON_MEMBER(MapX);
    JSON_MEMBER(MapY);
    JSON_MEMBER(Count);
    JSON_MEMBER(hasPlacedOnMap);
}

template <Record<LevelConfig> Level>
void Members(auto& visit, Level& record) {
    std::string version = ToUtf8(record.Version);
    visit("Version", version);
    if constexpr (!std::is_const_v<Level>) record.Version = OnlyLetterOf(version);
    JSON_MEMBER(ZoneIdx);
    JSON_MEMBER(TunnelIdx);
    JSON_MEMBER(HeightMap);
    JSON_MEMBER(PlacementObjects);
}

}  // namespace json_record

PlacementObjectInfo PlacementObjectInfo::Clone() const {
    PlacementObjectInfo copy = *this;
    copy.hasPlacedOnMap = false;
    return copy;
}

void LevelConfig::Clear() {
    HeightMap.clear();
    m_tmpHeightMaps.clear();
    PlacementObjects.clear();
}

void LevelConfig::CopyFrom(const LevelConfig& other) {
    *this = other;
    m_tmpHeightMaps.clear();
    for (PlacementObjectInfo& placement : PlacementObjects) placement.hasPlacedOnMap = false;
}

void LevelConfig::SetHeightMap(std::vector<int> heights) {
    m_tmpHeightMaps = std::move(heights);
    HeightMap.clear();
    for (const int height : m_tmpHeightMaps) HeightMap += height == 0 ? '0' : height == 1 ? '1' : '.';
}

const std::vector<int>& LevelConfig::GetHeightMap() const {
    if (m_tmpHeightMaps.size() != HeightMap.size()) {
        m_tmpHeightMaps.resize(HeightMap.size());
        std::ranges::transform(HeightMap, m_tmpHeightMaps.begin(), HeightOf);
    }
    return m_tmpHeightMaps;
}

void LevelConfig::MergeHead(const LevelConfig& pad) {
    std::vector<PlacementObjectInfo> merged;
    for (const PlacementObjectInfo& placement : pad.PlacementObjects) merged.push_back(placement.Clone());
    std::ranges::reverse(merged);
    for (const PlacementObjectInfo& placement : PlacementObjects) {
        merged.emplace_back(placement).MapX += static_cast<int>(pad.HeightMap.size());
    }
    PlacementObjects = std::move(merged);
    HeightMap = pad.HeightMap + HeightMap;
}

std::string LevelConfig::ToJson() const {
    return json_record::ToText(*this, kFileIndent) + '\n';
}

std::optional<LevelConfig> LevelConfig::FromJson(std::string_view text) {
    return json_record::FromText<LevelConfig>(text);
}

std::optional<LevelConfig> LevelConfig::FromLevelFile(std::string_view text, std::string* fault) {
    const auto fail = [fault](std::string_view why) {
        if (fault) *fault = why;
        return std::nullopt;
    };
    json_record::Json tree;
    if (!ParseJson(text, tree)) return fail("is not valid JSON");
    std::optional<LevelConfig> level = json_record::FromTree<LevelConfig>(tree);
    if (!level) return fail("is not a level record");
    if (level->HeightMap.empty())
        return fail(tree.contains("HeightMap") ? "has an empty HeightMap" : "has no HeightMap");
    return level;
}

std::optional<LevelConfig> LevelConfig::FromFile(const std::string& path, std::string& fault) {
    fault.clear();
    std::error_code error;
    const std::optional<std::string> text = ReadTextFile(path, &error);
    if (text) return FromLevelFile(*text, &fault);
    if (error != std::errc::no_such_file_or_directory) fault = WhyUnread(error);
    return std::nullopt;
}

std::string WhyUnread(std::error_code error) {
    if (error == std::errc::not_supported) return "is not a regular file";
    if (error == std::errc::file_too_large) return fmt::format("is longer than {} MiB", kLargestFile >> 20);
    return "cannot be read: " + error.message();
}

std::string LevelResourcePath(std::string_view zoneIdName, int tunnelKey, std::string_view version) {
    return fmt::format("{}{}_{}_{}", GameDefines::LEVEL_WORKING_DIR, zoneIdName, tunnelKey, version);
}

void LevelConfig::PassOver(const std::string& path, std::string_view fault) {
    if (EngineLocal<PassedOverLevels>().paths.insert(path).second)
        std::fputs(fmt::format("gravelark: the level {} {}; it is passed over\n", path, fault).c_str(),
                   stderr);
}

}  // namespace gravelark
