// The game behind its older menu.
#include "app/classic_scenes.h"
#include "platform/device/desktop.h"

int main() {
    return gravelark::RunOnDesktop(gravelark::ClassicProgram());
}
