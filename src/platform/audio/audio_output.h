// The loudspeaker, as the engine sees it: it plays clips as voices. The game reaches it only through
// AudioSource and AudioListener.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace gravelark {

// One playing of a clip. Ids are never reused, so one that has ended is safe to pass and does nothing.
enum class Voice : std::uint64_t { None };

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Gives Voice::None when the clip is not played: it is missing, or the mix has no room for it.
    virtual Voice Start(const AudioClip& clip, float volume, bool loop) = 0;
    // Reads the clip now, so that its first start does not wait for the disk. It stays loaded.
    virtual void Preload(const AudioClip&) {}
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // A paused voice still counts as playing.
    virtual bool IsPlaying(Voice voice) const = 0;
    // Holds every voice where it is, those started during the pause included.
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;
};

}  // namespace gravelark
