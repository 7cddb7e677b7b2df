// The run as a scene holds it: the play field, the horde and the run's own views. The programs add their
// screens to it.
#pragma once

namespace gravelark {

class GameObject;
class Gameplay;

struct GameScene {
    GameObject& gameCanvas;
    // Views that are added to it lie over those of the run.
    GameObject& interfaceCanvas;
    Gameplay& gameplay;
};

// Everything that a run takes from the pools. Call it before the first scene is built.
void RegisterGameTemplates();

// Starts the profile and the sound if no earlier scene has. The run waits in its menu state until
// `Gameplay::PlayGame`.
GameScene BuildGameScene(GameObject& root);

}  // namespace gravelark
