// The table of short sound effects, and the effects switch.
//     SFXManager::Instance().PlaySound(TypeSound::GainCoin);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/sound/type_sound.h"
#include "platform/audio/audio_source.h"

namespace gravelark {

// One entry of the effect table.
class SoundSingle : public Component {
public:
    // Plays the clip over whatever else the source is playing, unless effects are switched off.
    void PlaySound();

    std::string id;
    TypeSound typeSound{};
    AudioClip audioClip;
    float volumn = 1;
    Handle<AudioSource> audioSource;
};

class SFXManager : public Component {
public:
    // The live manager; the sound objects are built if no scene has done so yet.
    static SFXManager& Instance();

    // Plays the first entry with that id or name. A missing one is logged, and nothing plays.
    void PlaySound(TypeSound soundIndex);
    void PlaySound(std::string_view soundID);
    SoundSingle* FindSound(TypeSound soundIndex) const;
    SoundSingle* FindSound(std::string_view soundID) const;

    // Switch the effects, and store the choice.
    void OnSound();
    void OffSound();

    // Appends an empty entry that plays on `sfxAudio`.
    SoundSingle& AddSoundSingle();
    void ClearAllSound();

    Handle<AudioSource> sfxAudio;
    // The horde size up to which every unit plays its own jump sound.
    int maxMultiSoundJump = 6;
    std::vector<Handle<SoundSingle>> sounds;

private:
    void Switch(bool on);
};

}  // namespace gravelark
