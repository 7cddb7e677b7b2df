#include "run/scenery/theme_data.h"

#include <nlohmann/json.hpp>

#include "platform/scene/log.h"
#include "platform/scene/resources.h"

namespace gravelark {
namespace {

using nlohmann::json;

Sprite LoadNeeded(const std::string& folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    const Sprite sprite = LoadSprite(path);
    if (!sprite) Log::Error("Missing sprite: {}", path);
    return sprite;
}

GroundArt LoadGroundArt(const std::string& folder) {
    return {LoadNeeded(folder, "ground"), LoadNeeded(folder, "ground_fill")};
}

ThemeData::Spot ReadSpot(const json& item) {
    return {{item.value("x", 0.f), item.value("y", 0.f)}, item.value("anchor", kGroundAnchor)};
}

ThemeData ReadTheme(const json& item) {
    const auto folder = item.at("folder").get<std::string>();
    ThemeData theme{.sky = LoadNeeded(folder, "sky"), .ground = LoadGroundArt(folder)};
    for (const json& row : item.at("rows")) {
        theme.rows.push_back({.speed = row.at("speed"), .spot = ReadSpot(row)});
        for (const json& name : row.at("sprites")) {
            if (Sprite tile = LoadNeeded(folder, name.get<std::string>()))
                theme.rows.back().tiles.push_back(tile);
        }
    }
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
