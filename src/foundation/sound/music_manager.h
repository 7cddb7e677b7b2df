// The tunes, the countdown and the loops of the bonus forms, and the music switch.
//     MusicManager& music = MusicManager::Instance();
//     music.PlaySound(music.tsunamiSound);
#pragma once

#include <array>

#include "platform/audio/audio_source.h"

namespace gravelark {

class MusicManager : public Component {
public:
    // The live manager; the sound objects are built if no scene has done so yet.
    static MusicManager& Instance();

    // Starts a source unless it is playing already. Both ignore a missing source.
    void PlaySound(Handle<AudioSource> audioSource);
    void StopSound(Handle<AudioSource> audioSource);

    // Each makes its tune the only one, unless the switch that governs the tune is off.
    void RunSoundBG();
    void RunSoundIG();
    void RunSoundFortune();
    void RunSoundResult();
    // Stops all four tunes.
    void MuteAll();

    // Switch the music, and store the choice. Switching on starts the tune that would be playing by now.
    void OnSound();
    void OffSound();

    // Unmute, mute and stop the six bonus loops. They stay muted while effects are switched off.
    void OnSFXBonus();
    void OffSFXBonus();
    void StopSoundBonus();

    // Under the music switch.
    Handle<AudioSource> bgMusic;
    Handle<AudioSource> igMusic;
    Handle<AudioSource> fortuneMusic;
    Handle<AudioSource> sfxInitZombie;

    // Under the effects switch.
    Handle<AudioSource> resultMusic;
    Handle<AudioSource> timerMusic;
    Handle<AudioSource> tsunamiSound;
    Handle<AudioSource> fireGiantSound;
    Handle<AudioSource> balloonExistSound;
    Handle<AudioSource> ufoExistSound;
    Handle<AudioSource> riderExistSound;
    Handle<AudioSource> GaintMovingSound;

private:
    std::array<Handle<AudioSource>, 4> Tunes() const;
    std::array<Handle<AudioSource>, 6> BonusLoops() const;
    void RunOnly(Handle<AudioSource> tune);
    void RunMusic(Handle<AudioSource> tune);
    void Switch(bool on);

    // The tune that was last asked for in vain, while the music was off.
    Handle<AudioSource> m_missedTune;
};

}  // namespace gravelark
