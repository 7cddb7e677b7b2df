/*
 * Describes the map editor as a program of one scene and settles which level folder it works on. A
 * path found by LevelSourcesIn can be given to EditorProgram, which keeps it until the scene is
 * built; only then does FolderFor open that folder, or fall back on the save folder and the baked
 * levels.
 */
#include "app/editor_scene.h"

#include <filesystem>

#include "data/game_defines.h"
#include "level/editor/map_editor.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/storage/save_folder.h"
#include "run/scenery/theme_data.h"

namespace gravelark {
namespace {

constexpr char kEditorScene[] = "MapEditor";

// The farthest row of the background that reaches down to the road.
Sprite HorizonOf(const ThemeData& theme) {
    for (const ThemeData::Row& row : theme.rows) {
        if (row.skirt && !row.tiles.empty()) return row.tiles.front().sprite;
    }
    // A theme with no such row gets a default sprite.
    return {};
}

std::vector<PreviewScenery> ThemeScenery() {
    std::vector<PreviewScenery> scenery;
    for (const ThemeData& theme : Themes())
        scenery.push_back({theme.sky, HorizonOf(theme), theme.ground.fill});
    return scenery;
}

LevelFolder FolderFor(const std::optional<std::string>& sources) {
    if (sources) return LevelFolder(*sources);
    const std::string levels(GameDefines::LEVEL_WORKING_DIR);
    // The baked path is joined as plain text, so BakedFolder() has to end in a separator.
    return LevelFolder(Outside<SaveFolder>().PathOf(levels), Resources::BakedFolder() + levels);
}

}  // namespace

Program EditorProgram(std::optional<std::string> sources) {
    const auto buildScene = [sources = std::move(sources)](GameObject& root) {
        // Like the game, the editor keeps its terminal quiet.
        Log::SetEnabled(false);
        MapEditor::Build(root, FolderFor(sources), ThemeScenery());
    };
    return {"Gravelark map editor",
            [buildScene](Resources& content) { content.AddScene(kEditorScene, buildScene); }, kEditorScene};
}

std::optional<std::string> LevelSourcesIn(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path levels = fs::absolute(fs::path(folder) / GameDefines::LEVEL_WORKING_DIR, error);
    // Sources are told by the version table beside the levels folder, and the baked copy is turned
    // down even when reached by another path. The error code keeps these calls from throwing: a
    // failed check of the folder or table counts as not found, while a failed comparison gives
    // false and lets the folder through.
    if (error || !fs::is_directory(levels, error) ||
        !fs::is_regular_file(levels / "../tables/level_versions.csv", error) ||
        fs::equivalent(levels, Resources::BakedFolder() + std::string(GameDefines::LEVEL_WORKING_DIR),
                       error)) {
        return std::nullopt;
    }
    // For the folder "." under /work, the absolute path still holds "/work/./", which this tidies.
    return levels.lexically_normal().string();
}

}  // namespace gravelark
