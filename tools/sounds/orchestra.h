// The layers that General MIDI instruments play, through FluidSynth.
#pragma once

#include <fluidsynth.h>

#include <map>
#include <memory>

#include "recipe.h"
#include "wave.h"

namespace gravelark::sound_baker {

struct Performance {
    Wave wave;
    // The length as written, without what rings on after the last bar.
    size_t writtenLength = 0;
};

class Orchestra {
public:
    explicit Orchestra(const std::string& soundFont);

    // A `notes` or a `drum` line.
    Wave PlayNotes(const Line& line);
    // A MIDI file from abc2midi, in one tempo.
    Performance PlayScore(const std::string& midiPath);

private:
    int ChannelFor(const Line& line);
    void Render(Wave& wave, size_t frames);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth;
    // Each instrument keeps a channel of its own, so that its samples are decoded once.
    std::map<int, int> m_channels;
};

}  // namespace gravelark::sound_baker
