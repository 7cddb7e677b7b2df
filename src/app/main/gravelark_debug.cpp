// The game with the debug layer, and the test benches.
#include "app/debug_scenes.h"
#include "platform/device/desktop.h"

int main() {
    return gravelark::RunOnDesktop(gravelark::DebugProgram());
}
