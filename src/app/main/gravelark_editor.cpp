// The map editor. It works in levels/ under the directory that it is started in.
#include "app/editor_scene.h"
#include "data/game_defines.h"
#include "platform/device/desktop.h"

int main() {
    using namespace gravelark;
    return RunOnDesktop(EditorProgram(std::string(GameDefines::LEVEL_WORKING_DIR)));
}
