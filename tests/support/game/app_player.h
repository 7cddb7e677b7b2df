// Plays the whole game headless, from the boot scene on:
//
//     AppPlayer player;
//     player.ReachMenu();
//     player.FinishRun(12, 300);
//     player.Tap("Result/btnAds");
//     WatchVideo(player);  // support/videos.h
#pragma once

#include "run/gameplay.h"
#include "support/headless_player.h"

namespace gravelark {

class UserData;

class AppPlayer : public HeadlessPlayer {
public:
    explicit AppPlayer(PlayerOptions options = {});
    // For another program that passes through the loading screen.
    AppPlayer(Program program, PlayerOptions options)
        : HeadlessPlayer(std::move(program), std::move(options)) {}

    // Runs the boot scene and the loading screen. A new player is in the tutorial run afterwards.
    void Launch();
    // Launches as a player who has done the tutorial, and returns once the menu is up. `prepare` changes the
    // profile before the game scene is built. From the second launch on, the daily gift opens a moment later.
    void ReachMenu(const std::function<void(UserData&)>& prepare = {});

    Gameplay& Game() const { return *Gameplay::Instance(); }
    // From the menu or the result, and past the consumables without spending any.
    void StartRun();
    // Ends the run under way as if its horde had died with these takings.
    void WipeOut(int brains, int gold);
    // Starts a run, wipes it out and gives up, which leaves the result on screen.
    void FinishRun(int brains, int gold);

    // Waits until no view is on its way in or out.
    void Settle();
};

}  // namespace gravelark
