/*
 * Turns the theme file into the list that Themes() hands out. ThemeList parses the whole file in
 * its constructor, and ReadTheme fills one entry with the help of the smaller readers for spots,
 * rows and art. Keys read with `at` must be present, or the JSON library throws; those read with
 * `value` have a default.
 */
#include "run/scenery/theme_data.h"

#include <nlohmann/json.hpp>

#include "platform/scene/log.h"
#include "platform/scene/resources.h"

namespace gravelark {
namespace {

using nlohmann::json;

// A missing sprite is logged and comes back empty, so loading goes on and the caller decides what
// to do without it.
Sprite LoadNeeded(const std::string& folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    const Sprite sprite = LoadSprite(path);
    if (!sprite) Log::Error("Missing sprite: {}", path);
    return sprite;
}

GroundArt LoadGroundArt(const std::string& folder) {
    return {LoadNeeded(folder, "ground"), LoadNeeded(folder, "ground_fill")};
}

// An item without any of these keys lies at the left edge of the screen, level with the road.
ThemeData::Spot ReadSpot(const json& item) {
    return {{item.value("x", 0.f), item.value("y", 0.f)},
            {item.value("across", 0.f), item.value("anchor", kGroundAnchor)}};
}

ThemeData::Row ReadRow(const std::string& folder, const json& item) {
    ThemeData::Row row{.speed = item.at("speed"), .spot = ReadSpot(item)};
    for (const json& entry : item.at("sprites")) {
        // A bare number is a gap of that many pixels. A sprite that fails to load is dropped and
        // leaves no gap.
        if (entry.is_number()) {
            row.tiles.push_back({.width = entry});
        } else if (const Sprite sprite = LoadNeeded(folder, entry.get<std::string>())) {
            row.tiles.push_back({sprite, sprite.size.x});
        }
    }
    if (item.contains("skirt")) {
        // Drops the first character and reads the rest in base 16, so "#102030" becomes 0x102030.
        row.skirt = Color::Hex(std::stoul(item.at("skirt").get<std::string>().substr(1), nullptr, 16));
    }
    return row;
}

ThemeData ReadTheme(const json& item) {
    const auto folder = item.at("folder").get<std::string>();
    ThemeData theme{.sky = LoadNeeded(folder, "sky"),
                    .ground = LoadGroundArt(folder),
                    .gate = {LoadNeeded(folder, "gate"), LoadNeeded(folder, "gate_front"),
                             LoadNeeded(folder, "gate_wall")}};
    for (const json& still : item.at("stills")) {
        theme.stills.push_back({LoadNeeded(folder, still.at("sprite").get<std::string>()), ReadSpot(still)});
    }
    for (const json& row : item.at("rows")) theme.rows.push_back(ReadRow(folder, row));
    for (const json& decoration : item.at("decorations")) {
        theme.decorations.push_back({LoadNeeded(folder, decoration.at("sprite").get<std::string>()),
                                     decoration.value("layer", 0), ReadSpot(decoration)});
    }
    return theme;
}

struct ThemeList {
    ThemeList() {
        const json file = json::parse(Resources::Current().LoadText("config/themes.json").value());
        for (const json& item : file.at("themes")) themes.push_back(ReadTheme(item));
    }

    std::vector<ThemeData> themes;
};

}  // namespace

const std::vector<ThemeData>& Themes() {
    return EngineLocal<ThemeList>().themes;
}

GroundArt TunnelGroundArt() {
    return LoadGroundArt("sprites/run/tunnel");
}

}  // namespace gravelark
