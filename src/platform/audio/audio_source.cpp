/*
 * Plays a scene object's sounds by passing them to the audio output and keeping the voices it
 * hands back. Starting a sound needs a set clip and an active, enabled source. Muting, stopping
 * and queries then work on the kept voices, while a new volume reaches only the source's own clip
 * and later one-shots.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace gravelark {
namespace {

// Stands in when the host has no loudspeaker.
class SilentOutput : public AudioOutput {
public:
    Voice Start(const AudioClip&, float, bool) override { return Voice::None; }
    void Stop(Voice) override {}
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice) const override { return false; }
    void SetPaused(bool paused) override { m_paused = paused; }
    bool IsPaused() const override { return m_paused; }

private:
    // Kept so that the pause reads back as set even without a loudspeaker.
    bool m_paused = false;
};

AudioOutput& Output() {
    AudioOutput* output = FindOutside<AudioOutput>();
    return output ? *output : EngineLocal<SilentOutput>();
}

}  // namespace

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    Output().SetVolume(m_voice, Heard(m_volume));
    for (const OneShot& shot : m_oneShots) Output().SetVolume(shot.voice, Heard(shot.volume));
}

void AudioSource::SetVolume(float volume) {
    m_volume = volume;
    Output().SetVolume(m_voice, Heard(m_volume));
}

void AudioSource::Play() {
    if (!m_clip || !IsActiveAndEnabled()) return;
    // Must come before the new start, or the old voice would play on with nothing left to stop it.
    Output().Stop(m_voice);
    m_voice = Output().Start(m_clip, Heard(m_volume), m_loop);
}

void AudioSource::Preload(const AudioClip& clip) const {
    if (clip) Output().Preload(clip);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (!clip || !IsActiveAndEnabled()) return;
    // Drops ended shots, and those that never started, so the list does not grow without end.
    std::erase_if(m_oneShots, [](const OneShot& shot) { return !Output().IsPlaying(shot.voice); });
    // Stores the volume unmuted, so that SetMute(false) can bring it back.
    m_oneShots.push_back({Output().Start(clip, Heard(m_volume), false), m_volume});
}

void AudioSource::Stop() {
    Output().Stop(m_voice);
    for (const OneShot& shot : m_oneShots) Output().Stop(shot.voice);
    m_oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return Output().IsPlaying(m_voice) || std::ranges::any_of(m_oneShots, [](const OneShot& shot) {
               return Output().IsPlaying(shot.voice);
           });
}

bool AudioListener::Pause() {
    return Output().IsPaused();
}

void AudioListener::SetPause(bool pause) {
    Output().SetPaused(pause);
}

}  // namespace gravelark
