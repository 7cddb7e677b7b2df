// A level: one stretch of road as a row of ground heights, and the things that stand on it. Level files hold
// this record as JSON; the random zone generator makes the same record in memory.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/game_enums.h"

namespace gravelark {

struct PlacementObjectInfo {
    gravelark::ObjectType ObjectType = gravelark::ObjectType::Ground;
    float SizeX = 0;  // map units
    float SizeY = 0;
    int MapX = 0;  // first column, counted from the level's first
    int MapY = 0;  // row
    // By kind: the vehicle kind, the number of pedestrians or bombs, or a bonus's chance in percent.
    int Count = 0;
    bool hasPlacedOnMap = false;

    // A copy that has not been placed yet.
    PlacementObjectInfo Clone() const;
    bool operator==(const PlacementObjectInfo&) const = default;
};

class LevelConfig {
public:
    static constexpr int kGap = -1;  // the height of a column without ground

    char16_t Version = 0;  // 'a' upward
    int ZoneIdx = 0;
    int TunnelIdx = 0;
    // '0' low ground, '1' high ground, '3' a wall three rows up, higher than any form jumps, anything else a
    // gap
    std::string HeightMap;
    std::vector<PlacementObjectInfo> PlacementObjects;

    // Empties the ground and the placements; the version, zone and tunnel stay.
    void Clear();
    void CopyFrom(const LevelConfig& other);

    // The text knows only heights 0 and 1, but GetHeightMap gives back exactly what was set.
    void SetHeightMap(std::vector<int> heights);
    // Decodes HeightMap again only when its length has changed.
    const std::vector<int>& GetHeightMap() const;

    // Puts `pad` in front of this level. Its placements come first, in reverse order.
    void MergeHead(const LevelConfig& pad);

    // The indented text of a level file.
    std::string ToJson() const;
    static std::optional<LevelConfig> FromJson(std::string_view text);
    // What a level file holds, in the game as in the editor: the record of FromJson, which may lack any
    // member but its ground. Without a height map, or with an empty one, the file holds no level, and
    // `fault`, when given, says why, and where a level maker finds it: "is not valid JSON at line 29, column
    // 16", "is not a level record (PlacementObjects[1].MapX is a string, not a number)", "has no HeightMap"
    // or "has an empty HeightMap".
    static std::optional<LevelConfig> FromLevelFile(std::string_view text, std::string* fault = nullptr);
    // The level in the file at `path`, read as ReadTextFile does. Without one `fault` says why, as
    // FromLevelFile or WhyUnread does, and it is left empty only when there is no file there at all.
    static std::optional<LevelConfig> FromFile(const std::string& path, std::string& fault);
    // Says on stderr that the file at `path` is passed over, and why: "gravelark: the level <path> <fault>;
    // it is passed over". Once for each file, though every run that meets it, or every listing, reads it
    // again.
    static void PassOver(const std::string& path, std::string_view fault);

private:
    mutable std::vector<int> m_tmpHeightMaps;
};

// Why ReadTextFile refused a file, for PassOver: "is not a regular file" (a pipe, a device, a folder), "is
// longer than 2 MiB", or "cannot be read: " and the system's reason.
std::string WhyUnread(std::error_code error);

// The resource path of a level file, such as "levels/old_town_3_a".
std::string LevelResourcePath(std::string_view zoneIdName, int tunnelKey, std::string_view version);

// The level files that exist for one zone.
struct UIZoneData {
    using Version_Tunnel_Code = std::vector<std::string>;
    using Tunnel_Config = std::map<std::string, Version_Tunnel_Code, std::less<>>;

    Tunnel_Config tunnelConfig;  // from a tunnel key ("0", "3" ...) to its versions ("a", "b" ...)
};

}  // namespace gravelark
