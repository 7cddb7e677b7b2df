/*
 * Does arithmetic on stereo frames held as floats: mixing, changing speed, shaping the ends, and
 * measuring or limiting the level. Functions that take a wave by plain reference change it in
 * place; the others leave their input alone and return a result.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>

namespace gravelark::sound_baker {
namespace {

float Peak(Frame frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

}  // namespace

size_t FrameCount(double seconds) {
    // Rounding matters: 0.01f seconds comes to just under 320 frames, which a plain cast would cut
    // to 319.
    return std::lround(seconds * kSampleRate);
}

float Gain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float Contour(const std::vector<float>& points, float progress) {
    // `points` must not be empty. For points 0, 10, 20 and a progress of 0.75, the position is
    // 1.5, halfway from 10 to 20, which gives 15.
    const float position = std::clamp(progress, 0.f, 1.f) * (points.size() - 1);
    const size_t index = position;
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - index);
}

void MixInto(Wave& mix, const Wave& layer, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + layer.size()), Frame(0));
    for (size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i] * gain;
}

Wave AtSpeed(const Wave& wave, float speed) {
    if (speed == 1) return wave;
    Wave result;
    for (double position = 0; position + 1 < wave.size(); position += speed) {
        const size_t index = position;
        result.push_back(wave[index] + (wave[index + 1] - wave[index]) * float(position - index));
    }
    return result;
}

void FadeOut(Wave& wave, size_t frames) {
    frames = std::min(frames, wave.size());
    for (size_t i = 0; i < frames; ++i) wave[wave.size() - 1 - i] *= float(i) / frames;
}

void TrimTail(Wave& wave) {
    constexpr float kInaudible = 0.002f;
    constexpr float kFadeSeconds = 0.01f;
    while (!wave.empty() && Peak(wave.back()) < kInaudible) wave.pop_back();
    FadeOut(wave, FrameCount(kFadeSeconds));
}

Wave FoldIntoLoop(const Wave& wave, size_t length) {
    Wave loop(length, Frame(0));
    for (size_t i = 0; i < wave.size(); ++i) loop[i % length] += wave[i];
    return loop;
}

float Loudness(const Wave& wave, float seconds) {
    constexpr float kBassFollow = 0.025f;  // a corner near 130 Hz
    const size_t window = FrameCount(seconds);
    std::vector<float> powers;
    Frame bass(0);
    double sum = 0;
    double loudest = 0;
    for (const Frame& frame : wave) {
        bass += (frame - bass) * kBassFollow;
        const Frame heard = frame - bass;
        powers.push_back((heard.x * heard.x + heard.y * heard.y) / 2);
        sum += powers.back();
        // With a window of 3, the fourth frame pushes out the power of the first.
        if (powers.size() > window) sum -= powers[powers.size() - 1 - window];
        loudest = std::max(loudest, sum);
    }
    // Dividing by the whole window makes a shorter wave count as if silence filled the rest.
    return std::sqrt(loudest / window);
}

void Scale(Wave& wave, float gain) {
    for (Frame& frame : wave) frame *= gain;
}

void SoftenPeaks(Wave& wave) {
    constexpr float kKnee = 0.55f;
    constexpr float kRoom = 0.25f;
    for (Frame& frame : wave) {
        const float peak = Peak(frame);
        // A peak of 0.8 becomes about 0.74, and higher ones approach 0.8, since tanh levels off at
        // 1. Both channels share the factor, which keeps their balance.
        if (peak > kKnee) frame *= (kKnee + kRoom * std::tanh((peak - kKnee) / kRoom)) / peak;
    }
}

}  // namespace gravelark::sound_baker
