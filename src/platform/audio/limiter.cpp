#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace gravelark {

void Limiter::Process(std::span<float> stereo) {
    // Slow enough not to follow single waves, which would distort them: about a sixth of a second.
    constexpr float kRecoveryPerFrame = 1.f / 5000;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        m_gain += (m_fullGain - m_gain) * kRecoveryPerFrame;
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        if (peak * m_gain > kCeiling) m_gain = kCeiling / peak;
        stereo[i] *= m_gain;
        stereo[i + 1] *= m_gain;
    }
}

}  // namespace gravelark
