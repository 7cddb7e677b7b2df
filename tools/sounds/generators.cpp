/*
 * Computes tones, noise and voices frame by frame. The three makers read their own settings and
 * hand Generate a function that returns one sample; Generate reads the common settings, moves the
 * pitch, and applies the envelope and the flutter. Oscillators, filters and noise keep state from
 * frame to frame, so the samples must be asked for once each and in order. The same line and seed
 * repeat the same noise sequence.
 */
#include "generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace gravelark::sound_baker {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Stays below half the sample rate, where the tangent in Filter::Feed would grow without bound.
constexpr float kHighestPitch = 0.45f * kSampleRate;

class WhiteNoise {
public:
    explicit WhiteNoise(unsigned seed) : m_source(seed) {}
    // Maps the generator's 0 to -1 and its maximum to 1.
    float Next() { return 2 * float(m_source()) / float(m_source.max()) - 1; }

private:
    std::mt19937 m_source;
};

// A state-variable filter, which stays stable while its frequency moves.
struct Filter {
    // Advances the filter by one frame; `band` and `low` then hold its outputs. A higher q narrows
    // the band around `hertz`. The two states carry over to the next frame, and as they do not
    // depend on g, the frequency may change on each call.
    void Feed(float input, float hertz, float q) {
        const float g = std::tan(kPi * std::min(hertz, kHighestPitch) / kSampleRate);
        band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / q));
        low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }

    float low = 0, band = 0;
    float lowState = 0, bandState = 0;
};

// A sawtooth whose step is rounded off over two samples, against aliasing.
float Sawtooth(float phase, float step) {
    const float naive = 2 * phase - 1;
    // Both corrections bring the wave to 0 at the jump: at phase 0 it is -1 + 1, and as the phase
    // nears 1 it is 1 - 1. `phase` runs from 0 to 1 and `step` is its advance per frame.
    if (phase < step) return naive + std::pow(1 - phase / step, 2.f);
    if (phase > 1 - step) return naive - std::pow(1 + (phase - 1) / step, 2.f);
    return naive;
}

// A setting of the form `rate,depth`.
struct Wobble {
    Wobble(const Line& line, const std::string& key) {
        // Without the key both numbers are 0 and the wobble does nothing.
        const std::vector<float> numbers = line.Numbers(key, {0, 0});
        if (numbers.size() != 2) line.Fail(key + "= must be rate,depth");
        rate = numbers[0];
        depth = numbers[1];
    }
    float At(float time) const { return depth * std::sin(2 * kPi * rate * time); }

    float rate, depth;
};

// Calls `sample(hertz, progress)` for each frame, under the pitch and the envelope that the line sets.
template <class Sample>
Wave Generate(const Line& line, float defaultAttack, float defaultFall, Sample sample) {
    // The pitch moves in octaves, so that equal steps sound equal: the middle between 220 and 880
    // hertz is 440, not 550.
    std::vector<float> octaves = line.Numbers("pitch");
    for (float& pitch : octaves) {
        if (pitch < 1 || pitch > kHighestPitch) line.Fail("pitch= is out of range");
        pitch = std::log2(pitch);
    }
    const float length = line.Number("length", 0, 0.005f, 10);
    // The length is read first because it is the upper limit for the attack.
    const float attack = line.Number("attack", defaultAttack, 0.001f, length);
    const float fall = line.Number("fall", defaultFall, 0.1f, 20);
    const Wobble vibrato(line, "vibrato");
    const Wobble flutter(line, "flutter");

    Wave wave(FrameCount(length));
    for (size_t i = 0; i < wave.size(); ++i) {
        const float time = float(i) / kSampleRate;
        // The vibrato's depth is in semitones, hence the division by 12.
        const float hertz = std::exp2(Contour(octaves, time / length) + vibrato.At(time) / 12);
        // Rises in a straight line during the attack, then falls along a power curve to reach 0 at
        // the end. With length 1.1, attack 0.1 and fall 2, the envelope at 0.6 seconds is 0.5
        // squared, or 0.25.
        const float envelope =
            time <= attack ? time / attack : std::pow((length - time) / (length - attack), fall);
        wave[i] = Frame(sample(hertz, time / length) * envelope * (1 + flutter.At(time)));
    }
    constexpr float kDeclickSeconds = 0.004f;
    // A fall as low as 0.1 stays loud almost to the end and then drops, which would click without
    // this fade.
    FadeOut(wave, FrameCount(kDeclickSeconds));
    return wave;
}

// One sound of speech: the resonances of the mouth, and how much buzz, breath through the throat
// and hiss at the teeth it has.
struct Phoneme {
    char letter;
    std::array<float, 3> formants;
    float voiced, breath, hiss;
};

constexpr Phoneme kPhonemes[] = {
    {'a', {760, 1150, 2500}, 1, 0, 0},      {'e', {540, 1820, 2500}, 1, 0, 0},
    {'i', {310, 2200, 2950}, 1, 0, 0},      {'o', {500, 850, 2450}, 1, 0, 0},
    {'u', {320, 760, 2300}, 1, 0, 0},       {'r', {440, 1250, 1650}, 0.8f, 0, 0},
    {'l', {400, 900, 2750}, 0.7f, 0, 0},    {'m', {240, 1050, 2300}, 0.4f, 0, 0},
    {'b', {200, 800, 2200}, 0.15f, 0, 0},   {'h', {600, 1600, 2500}, 0, 0.5f, 0},
    {'p', {400, 950, 2200}, 0, 0.6f, 0.1f}, {'z', {280, 1600, 2600}, 0.3f, 0, 1},
    {'-', {400, 1200, 2400}, 0, 0, 0},
};

// What the mouth does over the length of a word, as contours.
struct Speech {
    // Each letter adds one point to every contour, so they all keep the same length and move
    // together: "mau" makes three points in each. A letter that is not in the table is an error.
    explicit Speech(const Line& line) {
        if (line.Text("say").empty()) line.Fail("say= is empty");
        for (const char letter : line.Text("say")) {
            const auto* phoneme = std::ranges::find(kPhonemes, letter, &Phoneme::letter);
            if (phoneme == std::end(kPhonemes)) line.Fail(std::string("a voice cannot say ") + letter);
            for (size_t i = 0; i < formants.size(); ++i) formants[i].push_back(phoneme->formants[i]);
            voiced.push_back(phoneme->voiced);
            breath.push_back(phoneme->breath);
            hiss.push_back(phoneme->hiss);
        }
    }

    std::array<std::vector<float>, 3> formants;
    std::vector<float> voiced, breath, hiss;
};

// The buzz of vocal cords. Growl makes each pulse differ from the last in pitch and in strength.
class Glottis {
public:
    float Next(float hertz, float growl, WhiteNoise& noise) {
        const float step = hertz * m_detune / kSampleRate;
        m_phase += step;
        // New values are drawn only when a pulse ends, so pitch and strength hold still within a
        // pulse.
        if (m_phase >= 1) {
            m_phase -= 1;
            m_odd = !m_odd;
            m_detune = 1 + noise.Next() * (0.008f + 0.07f * growl);
            // With growl 1, every other pulse drops to a strength of 0.4, give or take 0.3, while
            // those between stay around 1. With growl 0 the strength is 1, and only the slight
            // wander in pitch remains.
            m_strength = 1 - growl * (m_odd ? 0.6f : 0) + growl * 0.3f * noise.Next();
        }
        return Sawtooth(m_phase, step) * m_strength;
    }

private:
    float m_phase = 0, m_detune = 1, m_strength = 1;
    bool m_odd = false;
};

}  // namespace

Wave MakeTone(const Line& line) {
    const float buzz = line.Number("buzz", 0, 0, 1);
    float phase = 0;
    return Generate(line, 0.003f, 2, [&](float hertz, float) {
        const float step = hertz / kSampleRate;
        phase = std::fmod(phase + step, 1.f);
        // The minus sign puts the sine in step with the rising sawtooth, whose fundamental is also
        // negative; otherwise the two would partly cancel when blended.
        return std::lerp(-std::sin(2 * kPi * phase), Sawtooth(phase, step), buzz);
    });
}

Wave MakeNoise(const Line& line, unsigned seed) {
    constexpr float kFlatQ = 0.7f;
    const float q = line.Number("q", 1, 0.3f, 200);
    const float crackle = line.Number("crackle", kSampleRate, 1, kSampleRate);
    WhiteNoise noise(seed);
    Filter band;
    Filter top;
    return Generate(line, 0.003f, 2, [&](float hertz, float) {
        // Lets through about `crackle` random frames per second and feeds silence for the rest.
        // The default equals the sample rate, so every frame sounds.
        const bool sounds = std::abs(noise.Next()) * kSampleRate <= crackle;
        band.Feed(sounds ? noise.Next() : 0, hertz, q);
        // Alone, the band's gentle slope would leave hiss on top of a rumble.
        top.Feed(band.band, 3 * hertz, kFlatQ);
        // A band of fixed q widens with its frequency and passes more noise, so the square root
        // evens out the level while the pitch moves.
        return top.low / std::sqrt(hertz);
    });
}

Wave MakeVoice(const Line& line, unsigned seed) {
    constexpr std::array<float, 3> kBandwidths{110, 130, 190};
    constexpr std::array<float, 2> kFixedFormants{3400, 4400};
    constexpr float kHissPitch = 5500, kPresencePitch = 900;
    const Speech speech(line);
    const float size = line.Number("size", 1, 0.4f, 3);
    const float growl = line.Number("growl", 0, 0, 1);
    const float breath = line.Number("breath", 0.05f, 0, 1);
    WhiteNoise noise(seed);
    Glottis glottis;
    std::array<Filter, 3> throat;
    std::array<Filter, 2> head;
    Filter lips;
    Filter teeth;
    return Generate(line, 0.02f, 0.5f, [&](float hertz, float progress) {
        const float voiced = Contour(speech.voiced, progress);
        // The breath setting swaps part of the buzz for noise, in voiced sounds only; the letter's
        // own breath is added on top.
        float air = glottis.Next(hertz, growl, noise) * voiced * (1 - breath) +
                    noise.Next() * (voiced * breath + Contour(speech.breath, progress));
        for (size_t i = 0; i < throat.size(); ++i) {
            const float formant = Contour(speech.formants[i], progress);
            // The filters run in series, each feeding the next. Dividing by size lowers all the
            // formants of a bigger creature, while q comes from the unscaled formant: for 'a' the
            // first is 760 / 110, about 6.9.
            throat[i].Feed(air, formant / size, formant / kBandwidths[i]);
            air = throat[i].low;
        }
        for (size_t i = 0; i < head.size(); ++i) {
            head[i].Feed(air, kFixedFormants[i] / size, 8);
            air = head[i].low;
        }
        // Lifting the upper formants makes the vowels carry, also from a small loudspeaker.
        lips.Feed(air, kPresencePitch, 0.5f);
        // The hiss skips the throat and is added at the end.
        teeth.Feed(noise.Next() * Contour(speech.hiss, progress), kHissPitch, 2);
        return air - 0.7f * lips.low + 0.4f * teeth.band;
    });
}

}  // namespace gravelark::sound_baker
