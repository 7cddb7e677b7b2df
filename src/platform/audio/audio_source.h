// Playing sound from a scene object, and the pause that holds all sound at once.
#pragma once

#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/scene/component.h"

namespace gravelark {

// Plays its own clip, once or looped, and any number of one-shots on top. All fall silent when the
// source is disabled or destroyed.
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return m_clip; }
    void SetClip(AudioClip clip) { m_clip = std::move(clip); }
    // Takes effect at the next Play.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // A muted source plays on unheard.
    void SetMute(bool mute);
    // From 0 to 1. A one-shot keeps the volume that it was started with.
    void SetVolume(float volume);

    // Plays the source's clip from its start.
    void Play();
    // Reads a clip that the source is to play, its own or a one-shot, ahead of a first playing on a frame
    // that is busy already.
    void Preload(const AudioClip& clip) const;
    void PlayOneShot(const AudioClip& clip);
    // Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        Voice voice;
        float volume;
    };

    float Heard(float volume) const { return m_mute ? 0 : volume; }

    AudioClip m_clip;
    bool m_loop = false;
    bool m_mute = false;
    float m_volume = 1;
    Voice m_voice = Voice::None;
    std::vector<OneShot> m_oneShots;
};

// The global audio pause.
struct AudioListener {
    static bool Pause();
    static void SetPause(bool pause);
};

}  // namespace gravelark
