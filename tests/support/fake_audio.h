// A loudspeaker that only takes notes. Loops and tunes play until they are stopped; an effect that is
// played once is over at once, unless `effectsLinger` is set.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace gravelark {

class FakeAudioOutput : public AudioOutput {
public:
    // How often the clip of that name has been started: "GainCoin", "loop_tsunami", "menu".
    int Starts(const std::string& name) const { return m_starts.contains(name) ? m_starts.at(name) : 0; }
    // Every clip that has been started, by name.
    const std::map<std::string, int>& AllStarts() const { return m_starts; }

    // Whether the clip of that name has been read ahead.
    bool IsPreloaded(const std::string& name) const { return m_preloaded.contains(name); }

    // The names of the clips that are playing and can be heard, oldest first.
    std::vector<std::string> Audible() const {
        std::vector<std::string> names;
        for (const auto& [voice, playing] : m_playing) {
            if (playing.volume > 0 && !m_paused) names.push_back(playing.name);
        }
        return names;
    }

    Voice Start(const AudioClip& clip, float volume, bool loop) override {
        ++m_starts[clip.Name()];
        const Voice voice{++m_lastVoice};
        if (loop || clip.IsStreamed() || effectsLinger) m_playing[voice] = {clip.Name(), volume};
        return voice;
    }
    void Preload(const AudioClip& clip) override { m_preloaded.insert(clip.Name()); }
    void Stop(Voice voice) override { m_playing.erase(voice); }
    void SetVolume(Voice voice, float volume) override {
        if (IsPlaying(voice)) m_playing[voice].volume = volume;
    }
    bool IsPlaying(Voice voice) const override { return m_playing.contains(voice); }
    void SetPaused(bool paused) override { m_paused = paused; }
    bool IsPaused() const override { return m_paused; }

    bool effectsLinger = false;

private:
    struct Playing {
        std::string name;
        float volume;
    };

    std::map<std::string, int> m_starts;
    std::set<std::string> m_preloaded;
    std::map<Voice, Playing> m_playing;
    std::uint64_t m_lastVoice = 0;
    bool m_paused = false;
};

}  // namespace gravelark
