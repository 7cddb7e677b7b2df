// Keeps a mix from clipping however many sounds pile up: it turns everything down at once when a peak
// would go over, and slowly up again.
#pragma once

#include <span>

namespace gravelark {

class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    // `gain` applies for as long as there is room for it.
    explicit Limiter(float gain) : m_fullGain(gain), m_gain(gain) {}

    // Interleaved left and right samples, changed in place.
    void Process(std::span<float> stereo);

private:
    float m_fullGain;
    float m_gain;
};

}  // namespace gravelark
