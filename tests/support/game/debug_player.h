// Plays the developers' program headless. It begins at the menu, past the tutorial.
#pragma once

#include "app/debug_scenes.h"
#include "support/game/app_player.h"

namespace gravelark {

class DebugPlayer : public AppPlayer {
public:
    DebugPlayer() : AppPlayer(DebugProgram(), {}) {
        ReachMenu();
        Seconds(1);
    }

    void Choose(std::string_view list, int option) {
        Tap(list);
        Tap("Option " + std::to_string(option));
    }
    void OpenBenches() {
        Tap("btn_debug");
        Tap("btn_benches");
        Frames(3);
    }
};

}  // namespace gravelark
