// Stereo samples in memory, and the arithmetic that the baker does on them.
#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

namespace gravelark::sound_baker {

// The rate at which the game mixes, so that it never has to resample.
inline constexpr int kSampleRate = 32000;

using Frame = glm::vec2;
using Wave = std::vector<Frame>;

size_t FrameCount(double seconds);
float Gain(float decibels);
// The value of evenly spaced points, joined by straight lines, at `progress` from 0 to 1.
float Contour(const std::vector<float>& points, float progress);

void MixInto(Wave& mix, const Wave& layer, size_t start, float gain);
// Faster is higher and shorter, as with a tape.
Wave AtSpeed(const Wave& wave, float speed);
void FadeOut(Wave& wave, size_t frames);
// Cuts off the inaudible end.
void TrimTail(Wave& wave);
// Lays whatever rings on past `length` over the beginning, so that the end runs into the start.
Wave FoldIntoLoop(const Wave& wave, size_t length);

// The RMS of the loudest stretch of `seconds`, leaving out the deep bass, which the ear hardly counts.
float Loudness(const Wave& wave, float seconds);
void Scale(Wave& wave, float gain);
// Rounds off the highest peaks, leaving room for the overshoot of the encoder.
void SoftenPeaks(Wave& wave);

}  // namespace gravelark::sound_baker
