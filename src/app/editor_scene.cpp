#include "app/editor_scene.h"

#include "level/editor/map_editor.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "run/scenery/theme_data.h"

namespace gravelark {
namespace {

constexpr char kEditorScene[] = "MapEditor";

// The farthest row of the background that reaches down to the road.
Sprite HorizonOf(const ThemeData& theme) {
    for (const ThemeData::Row& row : theme.rows) {
        if (row.skirt && !row.tiles.empty()) return row.tiles.front().sprite;
    }
    return {};
}

std::vector<PreviewScenery> ThemeScenery() {
    std::vector<PreviewScenery> scenery;
    for (const ThemeData& theme : Themes())
        scenery.push_back({theme.sky, HorizonOf(theme), theme.ground.fill});
    return scenery;
}

}  // namespace

Program EditorProgram(std::string folder) {
    const auto buildScene = [folder = std::move(folder)](GameObject& root) {
        // Like the game, the editor keeps its terminal quiet.
        Log::SetEnabled(false);
        MapEditor::Build(root, LevelFolder(folder), ThemeScenery());
    };
    return {"Gravelark map editor",
            [buildScene](Resources& content) { content.AddScene(kEditorScene, buildScene); }, kEditorScene};
}

}  // namespace gravelark
