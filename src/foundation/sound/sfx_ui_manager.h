// Plays the clicks of the interface.
#pragma once

#include "platform/audio/audio_source.h"

namespace gravelark {

class SFXUIManager : public Component {
public:
    // The live manager; the sound objects are built if no scene has done so yet.
    static SFXUIManager& Instance();

    // Plays the clip once, unless effects are switched off.
    void PlaySound(const AudioClip& sound);

    Handle<AudioSource> audioSource;
};

}  // namespace gravelark
