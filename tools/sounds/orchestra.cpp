/*
 * Plays notes and scores through one FluidSynth synthesizer, which lives as long as the Orchestra.
 * Each way of playing sends events and renders audio in turn, so the order of calls decides what
 * is heard when. Scores use the first 16 channels, while note lines get channels above those,
 * except for drums, which share the score's drum channel. Instruments, reverb and sounding notes
 * persist between calls, so each call sets or clears what it depends on.
 */
#include "orchestra.h"

#include <algorithm>
#include <cmath>

namespace gravelark::sound_baker {
namespace {

constexpr int kScoreChannels = 16;
constexpr int kChannels = kScoreChannels + 128;
constexpr int kDrumChannel = 9;
constexpr size_t kBlock = 64;
constexpr int kVelocity = 110;
constexpr int kBendRange = 24;
constexpr int kBendCentre = 8192;
constexpr int kTicksPerBeat = 480;
constexpr float kScoreRingSeconds = 3;

fluid_settings_t* NewSettings() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.midi-channels", kChannels);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    // A reset would drop the instruments that ChannelFor has chosen, which it sets just once per
    // channel.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    return settings;
}

}  // namespace

Orchestra::Orchestra(const std::string& soundFont)
    : m_settings(NewSettings(), delete_fluid_settings),
      m_synth(new_fluid_synth(m_settings.get()), delete_fluid_synth) {
    // Without the reset no channel has an instrument yet, which saves decoding the piano.
    if (!m_synth || fluid_synth_sfload(m_synth.get(), soundFont.c_str(), false) == FLUID_FAILED) {
        throw std::runtime_error(soundFont + ": not a sound font");
    }
}

int Orchestra::ChannelFor(const Line& line) {
    const bool isDrum = line.Word() == "drum";
    const int program = isDrum ? -1 : int(line.Number("program", -1, 0, 127));
    const int next = isDrum ? kDrumChannel : kScoreChannels + int(m_channels.size());
    // Leaves an existing entry alone, so a program keeps its first channel and `next` goes unused.
    const auto [entry, isNew] = m_channels.emplace(program, next);
    if (isNew) {
        // Drums have the key -1 in the map, which becomes program 0 here.
        fluid_synth_program_change(m_synth.get(), next, std::max(program, 0));
        fluid_synth_pitch_wheel_sens(m_synth.get(), next, kBendRange);
    }
    return entry->second;
}

void Orchestra::Render(Wave& wave, size_t frames) {
    const size_t start = wave.size();
    wave.resize(start + frames);
    // Left and right are written interleaved, from offsets 0 and 1 with a stride of 2, so a Frame
    // must be just two floats.
    fluid_synth_write_float(m_synth.get(), frames, &wave[start], 0, 2, &wave[start], 1, 2);
}

Wave Orchestra::PlayNotes(const Line& line) {
    fluid_synth_t* synth = m_synth.get();
    const int channel = ChannelFor(line);
    const std::vector<float> keys = line.Numbers("keys");
    const std::vector<float> bend = line.Numbers("bend", {0});
    // Times are rounded down to whole blocks, because events are sent only between blocks.
    const size_t step = FrameCount(line.Number("step", 0, 0, 10)) / kBlock;
    const size_t length = FrameCount(line.Number("length", 0.1f, 0.01f, 10)) / kBlock;
    const size_t ring = FrameCount(line.Number("ring", 0.25f, 0.01f, 10));
    const size_t blocks = step * (keys.size() - 1) + length;

    Wave wave;
    fluid_synth_reverb_on(synth, -1, false);
    // The last block is included so that the last key is released. Three keys with step 10 and
    // length 20 make 40 blocks, with releases at 20, 30 and 40.
    for (size_t block = 0; block <= blocks; ++block) {
        const float semitones = Contour(bend, float(block) / blocks);
        if (std::abs(semitones) >= kBendRange) line.Fail("bend= must stay within two octaves");
        // An octave up gives 8192 + 8192 * 12 / 24 = 12288. A full 24 would give 16384, one more
        // than a pitch bend can hold, hence the strict limit above.
        fluid_synth_pitch_bend(synth, channel, kBendCentre + kBendCentre * semitones / kBendRange);
        // Goes through the keys in order, so when step equals length the earlier key is released
        // before the next starts; a repeated key would otherwise be cut off at once.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (block == i * step + length) fluid_synth_noteoff(synth, channel, keys[i]);
            if (block == i * step) fluid_synth_noteon(synth, channel, keys[i], kVelocity);
        }
        Render(wave, kBlock);
    }
    // Rounds up to a whole block that covers the ring, so the fade below starts after the last
    // release.
    Render(wave, (ring / kBlock + 1) * kBlock);
    FadeOut(wave, ring);

    // The next layer must not hear the end of this one.
    Wave leftover;
    fluid_synth_all_sounds_off(synth, channel);
    Render(leftover, kBlock);
    return wave;
}

Performance Orchestra::PlayScore(const std::string& midiPath) {
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
        new_fluid_player(m_synth.get()), delete_fluid_player);
    fluid_synth_reverb_on(m_synth.get(), -1, true);
    // Gives the drum channel a kit even when no drum line has been played.
    fluid_synth_program_change(m_synth.get(), kDrumChannel, 0);
    fluid_player_add(player.get(), midiPath.c_str());
    fluid_player_play(player.get());

    // The player reads the file, and so learns its length and tempo, only once it runs.
    Performance performance;
    Render(performance.wave, kBlock * kBlock);
    // Rounds an end that lies slightly off the beat: 3839 ticks are 7.998 beats and count as 8.
    // The tempo is in microseconds per beat, so at 500000 these last 4 seconds. This takes one
    // tempo for the whole score.
    const double beats = std::round(double(fluid_player_get_total_ticks(player.get())) / kTicksPerBeat);
    performance.writtenLength = FrameCount(beats * fluid_player_get_midi_tempo(player.get()) * 1e-6);
    // Renders past the written end so that the last notes can ring; only the final half of that
    // time is faded.
    Render(performance.wave, performance.writtenLength + FrameCount(kScoreRingSeconds));
    FadeOut(performance.wave, FrameCount(kScoreRingSeconds / 2));
    return performance;
}

}  // namespace gravelark::sound_baker
