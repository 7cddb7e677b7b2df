// Which theme the background and the ground are shown in, and the tunnel that hides the change.
#pragma once

#include <vector>

#include "platform/scene/handle.h"

namespace gravelark {

class GameObject;
struct Run;

class ThemeSwitch {
public:
    explicit ThemeSwitch(Run& run) : m_run(run) {}

    // Copies every theme template into the scene.
    void LoadAllTheme();
    // Goes back to the theme that the player has selected, on the menu's ground.
    void Reset();
    // Shows the current background, and names its zone on the display.
    void Show();

    // In a tunnel the ground that is still to be built changes first, and the background once it is covered.
    void AdvanceGround();
    void AdvanceBackground();

    void ShowTunnel();
    void HideTunnel();

    int background() const { return currentThemeBackgroundIndex; }
    int ground() const { return currentThemeGroundTileIndex; }

private:
    Run& m_run;
    std::vector<Handle<GameObject>> themes;
    int currentThemeBackgroundIndex = 0;
    int currentThemeGroundTileIndex = 0;
};

}  // namespace gravelark
