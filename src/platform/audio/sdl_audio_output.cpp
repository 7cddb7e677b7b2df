#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/audio/limiter.h"

namespace gravelark {
namespace {

constexpr int kSampleRate = 32000;  // that of the baked clips
constexpr int kBufferFrames = 512;
constexpr int kChannels = 32;
// The clips are baked with headroom; the limiter lets the mix use it.
constexpr float kMasterGain = 1.6f;
// Copies of a clip that start together sound like one, only much louder.
constexpr Uint64 kRetriggerMilliseconds = 35;
// So that a shower of coins leaves channels for everything else.
constexpr int kMostCopies = 4;
constexpr int kStopFadeMilliseconds = 40;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(std::string bakedFolder) : m_folder(std::move(bakedFolder)) {
        m_hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Floats do not clip while the channels are added up.
        m_isOpen =
            m_hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
        if (!m_isOpen) return;
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, &m_limiter);
    }

    ~SdlAudioOutput() override {
        if (m_isOpen) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_HaltMusic();
            for (const auto& [name, effect] : m_effects) Mix_FreeChunk(effect);
            for (const auto& [name, tune] : m_tunes) Mix_FreeMusic(tune);
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (m_hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(const AudioClip& clip, float volume, bool loop) override {
        if (!m_isOpen) return Voice::None;
        // It starts unheard, or the audio thread might play its first moment before it is paused.
        const Voice voice = clip.IsStreamed() ? StartTune(clip, loop, m_paused ? 0 : volume)
                                              : StartEffect(clip, loop, m_paused ? 0 : volume);
        if (m_paused) {
            SetPaused(true);
            SetVolume(voice, volume);
        }
        return voice;
    }

    void Preload(const AudioClip& clip) override {
        if (!m_isOpen) return;
        if (clip.IsStreamed()) {
            Load(m_tunes, clip, Mix_LoadMUS);
        } else {
            Load(m_effects, clip, Mix_LoadWAV);
        }
    }

    void Stop(Voice voice) override {
        if (IsTune(voice)) {
            Mix_HaltMusic();
        } else if (const int channel = ChannelOf(voice); channel >= 0) {
            Release(channel);
        }
    }

    void SetVolume(Voice voice, float volume) override {
        if (IsTune(voice)) {
            Mix_VolumeMusic(MixerVolume(volume));
        } else if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_Volume(channel, MixerVolume(volume));
        }
    }

    bool IsPlaying(Voice voice) const override { return IsTune(voice) || ChannelOf(voice) >= 0; }

    void SetPaused(bool paused) override {
        m_paused = paused;
        if (!m_isOpen) return;
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

    bool IsPaused() const override { return m_paused; }

private:
    struct Channel {
        Voice voice = Voice::None;
        const Mix_Chunk* oneShot = nullptr;  // none for a loop
        Uint64 startedAt = 0;
    };

    static void Limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    // A clip that fails to load is remembered too, and reported once.
    template <class T>
    T* Load(std::unordered_map<std::string, T*>& loaded, const AudioClip& clip, T* (*load)(const char*)) {
        const auto [entry, isNew] = loaded.try_emplace(clip.Name());
        if (isNew) entry->second = load((m_folder + "/" + clip.Path()).c_str());
        if (isNew && !entry->second) fmt::print(stderr, "Cannot play {}: {}\n", clip.Path(), Mix_GetError());
        return entry->second;
    }

    Voice StartTune(const AudioClip& clip, bool loop, float volume) {
        Mix_Music* tune = Load(m_tunes, clip, Mix_LoadMUS);
        if (!tune) return Voice::None;
        Mix_HaltMusic();
        Mix_VolumeMusic(MixerVolume(volume));
        m_tuneVoice = Mix_PlayMusic(tune, loop ? -1 : 1) == 0 ? Voice{++m_lastVoice} : Voice::None;
        return m_tuneVoice;
    }

    Voice StartEffect(const AudioClip& clip, bool loop, float volume) {
        Mix_Chunk* effect = Load(m_effects, clip, Mix_LoadWAV);
        if (!effect || (!loop && !MakeRoomForCopy(effect))) return Voice::None;
        const int channel = TakeChannel();
        if (channel < 0) return Voice::None;
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, effect, loop ? -1 : 0) < 0) return Voice::None;
        m_channels[channel] = {Voice{++m_lastVoice}, loop ? nullptr : effect, SDL_GetTicks64()};
        return m_channels[channel].voice;
    }

    // False when a copy has only just started.
    bool MakeRoomForCopy(const Mix_Chunk* effect) {
        int copies = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (m_channels[channel].oneShot != effect || !Mix_Playing(channel)) continue;
            if (SDL_GetTicks64() - m_channels[channel].startedAt < kRetriggerMilliseconds) return false;
            ++copies;
        }
        if (copies >= kMostCopies) Release(OldestOneShot(effect));
        return true;
    }

    // A free channel, or else that of the oldest one-shot; -1 when loops hold them all.
    int TakeChannel() {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        const int oldest = OldestOneShot(nullptr);
        if (oldest >= 0) Mix_HaltChannel(oldest);
        return oldest;
    }

    // Among the copies of `effect`, or among all when that is null.
    int OldestOneShot(const Mix_Chunk* effect) const {
        int oldest = -1;
        for (int channel = 0; channel < kChannels; ++channel) {
            const Channel& state = m_channels[channel];
            if (!state.oneShot || (effect && state.oneShot != effect) || !Mix_Playing(channel)) continue;
            if (oldest < 0 || state.voice < m_channels[oldest].voice) oldest = channel;
        }
        return oldest;
    }

    // Fades out, since a sudden end would click. The mixer does not fade a paused or muted channel.
    void Release(int channel) {
        m_channels[channel] = {};
        if (m_paused || Mix_FadeOutChannel(channel, kStopFadeMilliseconds) == 0) Mix_HaltChannel(channel);
    }

    bool IsTune(Voice voice) const {
        return voice != Voice::None && voice == m_tuneVoice && Mix_PlayingMusic();
    }

    // -1 unless the voice is playing.
    int ChannelOf(Voice voice) const {
        if (voice == Voice::None) return -1;
        const int channel = std::ranges::find(m_channels, voice, &Channel::voice) - m_channels.begin();
        return channel < kChannels && Mix_Playing(channel) ? channel : -1;
    }

    std::string m_folder;
    bool m_hasDriver = false;
    bool m_isOpen = false;
    bool m_paused = false;
    Limiter m_limiter{kMasterGain};  // the audio thread's
    std::unordered_map<std::string, Mix_Chunk*> m_effects;
    std::unordered_map<std::string, Mix_Music*> m_tunes;
    std::array<Channel, kChannels> m_channels;
    Voice m_tuneVoice = Voice::None;
    std::uint64_t m_lastVoice = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput(std::string bakedFolder) {
    return std::make_unique<SdlAudioOutput>(std::move(bakedFolder));
}

}  // namespace gravelark
