/*
 * Reads and writes levels as JSON and keeps their ground in two forms, the text of the file and
 * the decoded heights. A file goes from FromFile through FromLevelFile, which parses it, builds
 * the record and then insists on ground. Only when building fails does FaultIn walk the parsed
 * tree again to name the member at fault. That reason goes back to the caller as text, which
 * PassOver can print. The Members functions list what a record holds in JSON, and FaultIn checks
 * by the same lists.
 */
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

// There is no height 2: a '2' is a gap like any other unknown letter.
int HeightOf(char column) {
    switch (column) {
        case '0': return 0;
        case '1': return 1;
        case '3': return kBlockHeight;
        default: return LevelConfig::kGap;
    }
}

// Encodes one 16-bit unit in one to three bytes. For 0xe9 the lead byte is 0xc0 | 3 = 0xc3 and the
// tail 0x80 | 0x29 = 0xa9. A zero still gives a string of one byte, not an empty one.
std::string ToUtf8(char16_t letter) {
    const auto tail = [letter](int shift) { return static_cast<char>(0x80 | ((letter >> shift) & 0x3f)); };
    if (letter < 0x80) return {static_cast<char>(letter)};
    if (letter < 0x800) return {static_cast<char>(0xc0 | letter >> 6), tail(0)};
    return {static_cast<char>(0xe0 | letter >> 12), tail(6), tail(0)};
}

char16_t OnlyLetterOf(const std::string& text) {
    constexpr int kLeadMasks[] = {0x7f, 0x1f, 0x0f};
    json_record::Require(!text.empty() && text.size() <= std::size(kLeadMasks));
    // The length of the text picks the mask that strips the length bits from the lead byte; each
    // later byte adds six bits.
    int letter = text[0] & kLeadMasks[text.size() - 1];
    for (const char tail : text.substr(1)) letter = letter << 6 | (tail & 0x3f);
    // Encoding the result again catches what the masks let through, such as two letters or a
    // needlessly long form. "ab" decodes as 1 << 6 | 0x22 = 0x62, which is "b" and not the text
    // given, so it is refused.
    json_record::Require(ToUtf8(static_cast<char16_t>(letter)) == text);
    return static_cast<char16_t>(letter);
}

// What a level maker calls the kind of a value in a file.
std::string KindOf(const json_record::Json& value) {
    switch (value.type()) {
        case json_record::Json::value_t::null: return "null";
        case json_record::Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case json_record::Json::value_t::string: return "a string";
        case json_record::Json::value_t::array: return "a list";
        case json_record::Json::value_t::object: return "an object";
        default: return "a number";
    }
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
    // In JSON the version is a string, so it passes through a local one. Starting from the present
    // value lets a file without "Version" keep it: 0 becomes one zero byte, which OnlyLetterOf
    // turns back into 0.
    std::string version = ToUtf8(record.Version);
    visit("Version", version);
    if constexpr (!std::is_const_v<Level>) record.Version = OnlyLetterOf(version);
    JSON_MEMBER(ZoneIdx);
    JSON_MEMBER(TunnelIdx);
    JSON_MEMBER(HeightMap);
    JSON_MEMBER(PlacementObjects);
}

}  // namespace json_record

namespace {

// Why `value` is no T, as "PlacementObjects[2].MapX is a string, not a number", naming the first member
// of the file that is at fault; none when it is a T. Asked only once a read has failed, so it may read
// the record a second time.
template <class T>
std::optional<std::string> FaultIn(const json_record::Json& value, const std::string& where) {
    const auto wrong = [&](std::string_view wanted) {
        return fmt::format("{} is {}, not {}", where.empty() ? "the text" : where, KindOf(value), wanted);
    };
    if constexpr (json_record::List<T>) {
        // A null passes as a list without elements; its size is 0, so the loop below does not run.
        if (!value.is_array() && !value.is_null()) return wrong("a list");
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (auto fault = FaultIn<typename T::value_type>(value[i], fmt::format("{}[{}]", where, i)))
                return fault;
        }
        return std::nullopt;
    } else if constexpr (std::is_class_v<T> && !std::same_as<T, std::string>) {
        if (!value.is_object()) return wrong("an object");
        std::optional<std::string> fault;
        std::string last;
        const auto visit = [&](const char* name, auto& member) {
            const auto found = value.find(name);
            // A member the file lacks is no fault. After the first fault the rest are skipped, so
            // the order in Members decides which one is named.
            if (fault || found == value.end()) return;
            // Noted before the check, because the version is tested right after its visit and the
            // handler below needs its name.
            last = where.empty() ? name : fmt::format("{}.{}", where, name);
            fault = FaultIn<std::remove_cvref_t<decltype(member)>>(*found, last);
            // Members tests the version it has been given, so the value has to be read in here and
            // not just checked.
            if (!fault) json_record::Read(*found, member);
        };
        T record;
        try {
            json_record::Members(visit, record);
        } catch (const std::exception&) {
            // Of a level, only its version is checked past its kind.
            return fmt::format("{} is not one letter", last);
        }
        return fault;
    } else {
        try {
            T scalar{};
            json_record::Read(value, scalar);
            return std::nullopt;
        } catch (const std::exception&) {
            return wrong(std::same_as<T, bool>          ? "true or false"
                         : std::same_as<T, std::string> ? "a string"
                                                        : "a number");
        }
    }
}

}  // namespace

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
    // The assignment brought the other level's decoded heights along. Without them the copy
    // decodes its own text when first asked.
    m_tmpHeightMaps.clear();
    for (PlacementObjectInfo& placement : PlacementObjects) placement.hasPlacedOnMap = false;
}

// One letter is written for each height, so both forms have the same length and GetHeightMap
// returns these numbers without decoding. Heights {0, 1, -1} give "01.".
void LevelConfig::SetHeightMap(std::vector<int> heights) {
    m_tmpHeightMaps = std::move(heights);
    HeightMap.clear();
    for (const int height : m_tmpHeightMaps) HeightMap += height == 0 ? '0' : height == 1 ? '1' : '.';
}

// The heights are a cache, filled even on a const level: "01.3" decodes to {0, 1, -1, 3}. A letter
// changed in place leaves the length alone and so is not noticed; SetHeightMap changes both forms
// together.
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
        // The pad takes up the first columns, so this level's own placements move right by its
        // width: behind a pad of 16 columns, column 4 becomes 20. The pad's placements keep their
        // columns.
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
    // The tree outlives the building of the record, since both the search for a fault and the test
    // for a missing HeightMap look into it.
    if (TextPlace place; !ParseJson(text, tree, place)) {
        return fail(fmt::format("is not valid JSON at line {}, column {}", place.line, place.column));
    }
    std::optional<LevelConfig> level = json_record::FromTree<LevelConfig>(tree);
    if (!level) {
        const std::optional<std::string> member = FaultIn<LevelConfig>(tree, "");
        return fail(member ? fmt::format("is not a level record ({})", *member) : "is not a level record");
    }
    if (level->HeightMap.empty())
        return fail(tree.contains("HeightMap") ? "has an empty HeightMap" : "has no HeightMap");
    return level;
}

std::optional<LevelConfig> LevelConfig::FromFile(const std::string& path, std::string& fault) {
    // A reason left from an earlier file would make a missing one look unreadable, as callers tell
    // the two apart by whether this is empty.
    fault.clear();
    std::error_code error;
    const std::optional<std::string> text = ReadTextFile(path, &error);
    if (text) return FromLevelFile(*text, &fault);
    if (error != std::errc::no_such_file_or_directory) fault = WhyUnread(error);
    return std::nullopt;
}

std::string WhyUnread(std::error_code error) {
    if (error == std::errc::not_supported) return "is not a regular file";
    // The shift by 20 turns bytes into MiB: 2097152 becomes 2.
    if (error == std::errc::file_too_large) return fmt::format("is longer than {} MiB", kLargestFile >> 20);
    return "cannot be read: " + error.message();
}

// The path has no extension; LoadRawLevelConfig appends ".json".
std::string LevelResourcePath(std::string_view zoneIdName, int tunnelKey, std::string_view version) {
    return fmt::format("{}{}_{}_{}", GameDefines::LEVEL_WORKING_DIR, zoneIdName, tunnelKey, version);
}

void LevelConfig::PassOver(const std::string& path, std::string_view fault) {
    // insert reports true only for a new path. The path alone counts, so a second, different fault
    // in the same file is not printed.
    if (EngineLocal<PassedOverLevels>().paths.insert(path).second)
        std::fputs(fmt::format("gravelark: the level {} {}; it is passed over\n", path, fault).c_str(),
                   stderr);
}

}  // namespace gravelark
