// The real loudspeaker, through SDL2_mixer. Without an audio device it plays nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_output.h"

namespace gravelark {

// There can be only one at a time. Effects are decoded on first use and kept; tunes are streamed.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput(std::string bakedFolder);

}  // namespace gravelark
