/*
 * Draws repeatable numbers by cutting the 64-bit steps of one xorshift state down to smaller
 * ranges. All the draws advance the same state, so a sequence repeats only when the same calls are
 * made in the same order. The seed sets the first word alone; the other three start from fixed
 * values that are not zero, so a seed of 0 works too.
 */
#include "foundation/utility/srand.h"

#include <algorithm>
#include <limits>

#include "foundation/utility/times.h"
#include "platform/device/wall_clock.h"

namespace gravelark {
namespace {

constexpr int kLow31Bits = std::numeric_limits<std::int32_t>::max();
constexpr int kLow16Bits = 0xffff;

}  // namespace

SRand::SRand() {
    m_state.x = Quarrymint::Utils::ToUnixTimeMS(LocalNow());
}

// May take more than one step of the generator, since the top value is thrown away and drawn
// again.
int SRand::Rand() {
    int value = Rand2();
    while (value == kLow31Bits) value = Rand2();
    return value;
}

int SRand::Rand(int lowerBound, int upperBound) {
    // Worked out in 64 bits, as the distance between two ints can overflow an int. Bounds 5 and 2
    // give a lowest of 2 and a span of 4, so a draw of 10 returns 2 + 10 % 4 = 4.
    const std::int64_t lowest = std::min(lowerBound, upperBound);
    const auto span = static_cast<std::uint32_t>(std::max(lowerBound, upperBound) - lowest + 1);
    const std::int64_t draw = Rand() >> 2;
    // The whole range of int has 2^32 values, which wraps to a span of 0, and a remainder by 0
    // must be avoided.
    return static_cast<int>(span == 0 ? lowest : lowest + draw % span);
}

int SRand::Rand2() {
    return static_cast<int>(m_state.Step() & kLow31Bits);
}

int SRand::Rand2(int lowerBound, int upperBound) {
    // A fraction in 65536ths of the way between the bounds. For bounds 0 and 10, 32768 gives 5 and
    // the largest, 65535, gives 9.
    const std::int64_t fraction = m_state.Step() >> 2 & kLow16Bits;
    return static_cast<int>(lowerBound + (fraction * (std::int64_t{upperBound} - lowerBound) >> 16));
}

float SRand::Randf() {
    return static_cast<float>((Rand() & kLow16Bits) - 32767) / 32768;
}

}  // namespace gravelark
