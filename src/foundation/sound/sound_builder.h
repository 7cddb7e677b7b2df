// Puts the game's sound into a scene.
#pragma once

namespace gravelark {

// Builds SFXManager with its table, MusicManager and SFXUIManager, which then outlive the scene,
// applies the saved switches (create the profile first) and starts the menu music. A later scene that
// calls it gets the same managers, and the end of the audio pause that the closing scene left behind.
void BuildSoundManagers();

}  // namespace gravelark
