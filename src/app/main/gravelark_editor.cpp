// The map editor. Started in a folder of the game's sources it works in their levels/; anywhere else it shows
// the packed levels and saves the user's own in the save folder.
#include <filesystem>

#include "app/editor_scene.h"
#include "platform/device/desktop.h"

int main() {
    using namespace gravelark;
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return RunOnDesktop(EditorProgram(error ? std::nullopt : LevelSourcesIn(here.string())));
}
