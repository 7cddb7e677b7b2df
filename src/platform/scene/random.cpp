/*
 * Scales 32-bit draws from the host's source to integers, floats and points. The draws share one
 * sequence, so an added or reordered call changes what a seed gives afterwards.
 */
#include "platform/scene/random.h"

#include "platform/scene/engine.h"

namespace gravelark {

std::uint32_t SeededRandomSource::Next() {
    std::uint64_t z = m_state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return (z ^ (z >> 31)) >> 32;
}

int Random::Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    // The product's high half is below the span: with a span of 6, a draw of 0x80000000 gives 3.
    const auto steps =
        static_cast<std::int64_t>((Outside<RandomSource>().Next() * std::uint64_t(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? from - steps : from + steps);
}

float Random::Range(float from, float to) {
    return Lerp(from, to, Value());
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and cannot round up to 1.
    return static_cast<float>(Outside<RandomSource>().Next() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

Vector2 Random::InsideUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 360.f) * kDegreesToRadians;
    // The square root is the radius of the unit sphere's slice at height z; the cube root spreads
    // points evenly by volume instead of crowding the centre.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(1 - z * z) * std::cbrt(Value());
}

}  // namespace gravelark
