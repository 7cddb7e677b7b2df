// Plays the older menu's chain headless, by taps.
#pragma once

#include "support/headless_player.h"

namespace gravelark {

class UserData;

class ClassicPlayer : public HeadlessPlayer {
public:
    explicit ClassicPlayer(PlayerOptions options = {});

    // Taps through the entry screen as a player who has done the tutorial. `prepare` changes the profile
    // first.
    void ReachMenu(const std::function<void(UserData&)>& prepare = {});
    void WaitForScene(std::string_view name);

    // Taps, and waits for what opens or closes.
    void Choose(std::string_view name);
    // Drags the list that holds this widget until a finger can reach it.
    void ScrollTo(std::string_view name);
    // Opens a row of a market list, and taps one of its buttons.
    void ChooseInRow(const std::string& row, const std::string& button);
    // One stroke to and fro over the middle of a scratch card's area.
    void Rub(const std::string& area);
};

}  // namespace gravelark
