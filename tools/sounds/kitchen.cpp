/*
 * Turns one recipe block into an encoded sound file. Bake starts Mix on the block; Mix adds each
 * line as a layer or runs sox over the mix, and a layer that names a part leads back into Mix one
 * level deeper. The seed and the score length are shared along the way, so Bake resets them first
 * and can trust the score length only after mixing.
 */
#include "kitchen.h"

#include "generators.h"

namespace gravelark::sound_baker {
namespace {

// Every layer is first brought to one loudness, so that its `gain` alone says how it sits in the mix.
constexpr float kLayerLevel = -36;
constexpr float kDefaultLevel = -20;
// The stretches over which loudness is judged.
constexpr float kLayerSeconds = 0.06f;
constexpr float kEffectSeconds = 0.15f;
constexpr float kTuneSeconds = 3;
constexpr int kDeepestNesting = 8;

void BringToLevel(Wave& wave, float level, float seconds, const Line& line) {
    const float loudness = Loudness(wave, seconds);
    // Written as a negation so that a loudness that is not a number fails too.
    if (!(loudness > 1e-6f)) line.Fail("this makes no sound");
    Scale(wave, Gain(level) / loudness);
}

// Puts the line's place before the complaint of another program.
template <class Step>
auto Blaming(const Line& line, Step step) {
    try {
        return step();
    } catch (const std::runtime_error& error) {
        line.Fail(error.what());
    }
}

}  // namespace

void Kitchen::Bake(const Block& sound, const std::string& oggPath) {
    const Line& head = sound.head;
    m_scoreLength = 0;
    m_seed = 0;
    // The seed comes from the name, so a sound's noise does not depend on which others are baked
    // before it.
    for (const char letter : sound.Name()) m_seed = m_seed * 31 + letter;

    Wave wave = Mix(sound, head, 0);
    const bool isTune = m_scoreLength > 0;
    const bool loops = head.Has("loop");
    if (loops) {
        // The written length leaves out the ringing that is rendered after the last beat.
        const bool asWritten = isTune && head.Text("loop") == "score";
        wave = FoldIntoLoop(wave, asWritten ? m_scoreLength : FrameCount(head.Number("loop", 0, 0.1f, 600)));
    }
    BringToLevel(wave, head.Number("level", kDefaultLevel, -40, -6), isTune ? kTuneSeconds : kEffectSeconds,
                 head);
    // Must follow the last read of the head, or a valid setting would be reported as unread.
    head.RejectUnread();
    SoftenPeaks(wave);
    // Cutting the tail of a loop would change its period.
    if (!loops) TrimTail(wave);
    Blaming(head, [&] { m_programs.Encode(wave, isTune ? 2 : 1, oggPath); });
}

Wave Kitchen::Mix(const Block& block, const Line& user, int depth) {
    // The sound itself is at depth 0, so parts may nest eight deep and the ninth fails.
    if (depth > kDeepestNesting) user.Fail("a part uses itself");
    Wave mix;
    for (const Line& written : block.lines) {
        const Line line = written.FilledFrom(user);
        if (line.Word() == "sox") {
            // Works on the mix so far, so the place of a sox line among the layers matters.
            mix = Blaming(line, [&] { return m_programs.ApplyEffects(mix, line.Operands()); });
        } else {
            AddLayer(mix, line, depth);
        }
        line.RejectUnread();
    }
    return mix;
}

void Kitchen::AddLayer(Wave& mix, const Line& line, int depth) {
    if (!line.Operands().empty()) line.Fail("expected key=value, not " + line.Operands().front());
    Wave layer = AtSpeed(RenderLayer(line, depth), line.Number("speed", 1, 0.2f, 5));
    BringToLevel(layer, kLayerLevel, kLayerSeconds, line);

    const std::vector<float> starts = line.Numbers("at", {0});
    const std::vector<float> gains = line.Numbers("gain", {0});
    for (size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] < 0) line.Fail("at= lies before the start");
        // Spreads the gains over the starts: three starts get progress 0, 0.5 and 1. A single
        // start would divide 0 by 0.
        const float progress = i == 0 ? 0 : float(i) / (starts.size() - 1);
        MixInto(mix, layer, FrameCount(starts[i]), Gain(Contour(gains, progress)));
    }
}

Wave Kitchen::RenderLayer(const Line& line, int depth) {
    const std::string& word = line.Word();
    if (word == "tone") return MakeTone(line);
    // Counting up gives each noise layer different noise, even when two lines are alike.
    if (word == "noise") return MakeNoise(line, ++m_seed);
    if (word == "voice") return MakeVoice(line, ++m_seed);
    if (word == "notes" || word == "drum") return m_orchestra.PlayNotes(line);
    if (word == "score") return Blaming(line, [&] { return RenderScore(); });

    const auto part = m_recipes.parts.find(word);
    if (part == m_recipes.parts.end()) line.Fail("no layer or part is called " + word);
    // The line that uses the part becomes the user from which the part's own lines are filled.
    return Mix(part->second, line, depth + 1);
}

Wave Kitchen::RenderScore() {
    Performance performance = m_orchestra.PlayScore(m_programs.CompileScore(m_scorePath));
    m_scoreLength = performance.writtenLength;
    return std::move(performance.wave);
}

}  // namespace gravelark::sound_baker
