// The game.
#include "app/main_scene.h"
#include "platform/device/desktop.h"

// Hands the game's program to the desktop and returns its result as the exit code.
int main() {
    return gravelark::RunOnDesktop(gravelark::GameProgram());
}
