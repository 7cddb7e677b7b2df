/*
 * Plays interface clips as one-shots on a single source, subject to the effects switch.
 */
#include "foundation/sound/sfx_ui_manager.h"

#include "foundation/sound/sound_switches.h"

namespace gravelark {

void SFXUIManager::PlaySound(const AudioClip& sound) {
    if (SoundSwitches::Current().SoundStatus()) audioSource->PlayOneShot(sound);
}

}  // namespace gravelark
