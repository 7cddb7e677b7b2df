// Puts a run into a scene.
#pragma once

namespace gravelark {

class GameObject;
class Gameplay;

// Everything that a run takes from the pools, but for the horde's units.
void RegisterRunTemplates();

// Builds the play field on the game canvas, and the run's own views on the interface canvas, under those
// that are added later. The scene adds the horde's controllers.
Gameplay& BuildRun(GameObject& gameCanvas, GameObject& interfaceCanvas);

}  // namespace gravelark
