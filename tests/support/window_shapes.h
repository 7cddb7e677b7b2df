// Tries what is on screen in every shape of window that the game is made for.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gravelark {

class HeadlessPlayer;

// Calls `visit` with the name of each shape while the window has it, and then restores the window. Game time
// stands still meanwhile, so that a run does not go on unattended.
void InEveryShape(HeadlessPlayer& player, const std::function<void(std::string_view shape)>& visit);

// Fails the test if a text overflows, or a button that can be pressed reaches out of the window.
void ExpectAllFits(const HeadlessPlayer& player);
void ExpectAllFitsInEveryShape(HeadlessPlayer& player, std::string_view screen);

// Writes "<name>-<shape>.png" for each shape, and expects all to fit.
void ShootEveryShape(HeadlessPlayer& player, const std::string& name);

}  // namespace gravelark
