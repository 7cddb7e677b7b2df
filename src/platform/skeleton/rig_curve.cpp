/*
 * Evaluates one keyed value at any point of an animation. The constructor works out the slopes at
 * the keys once; At folds the progress into one cycle, finds the two keys around it and shapes the
 * way between them by the later key's ease. Only the Smooth ease uses the slopes, which bend its
 * S-curve so that neighbouring stretches meet without a kink.
 */
#include "platform/skeleton/rig_curve.h"

#include "platform/scene/math.h"

namespace gravelark {
namespace {

float SlopeBetween(const RigKey& from, const RigKey& to) {
    return (to.value - from.value) / (to.time - from.time);
}

// The harmonic mean keeps the curve from overshooting its keys; at a turning point it rests.
float SlopeThrough(float before, float after) {
    // Slopes 1 and 3 give 1.5, while 2 and -1 give 0. The test also keeps the divisor from being
    // 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Bounce(float t) {
    constexpr float kImpact = 0.6f, kRebound = 0.18f;
    if (t < kImpact) return t * t / (kImpact * kImpact);
    const float flight = (t - kImpact) / (1 - kImpact);
    // The value reaches 1 at t = 0.6, dips to 0.82 at t = 0.8 and is back at 1 at the end.
    return 1 - kRebound * 4 * flight * (1 - flight);
}

float Shape(RigEase ease, float t) {
    constexpr float kOvershoot = 1.7f;
    switch (ease) {
        case RigEase::In: return t * t;
        case RigEase::Out: return t * (2 - t);
        case RigEase::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case RigEase::Bounce: return Bounce(t);
        case RigEase::Step: return 0;
        case RigEase::Smooth: return t * t * (3 - 2 * t);
        case RigEase::Linear: break;
    }
    return t;
}

}  // namespace

RigCurve::RigCurve(std::vector<RigKey> keys, float repeats, float lag)
    : m_keys(std::move(keys)), m_slopes(m_keys.size()), m_repeats(repeats), m_lag(lag) {
    const std::size_t last = m_keys.size() - 1;
    const auto slopeAfter = [&](std::size_t i) { return SlopeBetween(m_keys[i], m_keys[i + 1]); };
    for (std::size_t i = 1; i < last; ++i) m_slopes[i] = SlopeThrough(slopeAfter(i - 1), slopeAfter(i));

    const bool closed =
        last > 1 && m_keys[0].time == 0 && m_keys[last].time == 1 && m_keys[0].value == m_keys[last].value;
    // Both ends share one slope, so that repeated cycles join smoothly. In an open curve they keep
    // slope 0.
    if (closed) m_slopes[0] = m_slopes[last] = SlopeThrough(slopeAfter(last - 1), slopeAfter(0));
}

float RigCurve::At(float progress) const {
    float time = progress * m_repeats - m_lag;
    if (time < 0) time -= std::floor(time);
    // 2.25 becomes 0.25, but 2 becomes 1 and not 0, so a finished cycle shows the last key.
    if (time > 1) time -= std::ceil(time) - 1;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    std::size_t next = 1;
    while (m_keys[next].time <= time) ++next;
    const RigKey& from = m_keys[next - 1];
    const RigKey& to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    float value = Lerp(from.value, to.value, Shape(to.ease, t));
    if (to.ease == RigEase::Smooth) {
        value += span * t * (1 - t) * (m_slopes[next - 1] * (1 - t) - m_slopes[next] * t);
    }
    return value;
}

}  // namespace gravelark
