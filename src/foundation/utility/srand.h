// Random numbers that can be had again: a seed always gives the same sequence, on any machine.
#pragma once

#include <cstdint>

namespace gravelark {

// The xorshift generator with the shifts 11, 8 and 19, on signed words.
template <class Word>
struct XorShift {
    Word Step() {
        const Word t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        return w = w ^ (w >> 19) ^ t ^ (t >> 8);
    }

    Word x, y, z, w;
};

class SRand {
public:
    // Seeded with the local time.
    SRand();
    explicit SRand(int seed) { m_state.x = seed; }

    // The seed, until the first draw.
    std::int64_t Seek() const { return m_state.x; }

    // From 0 to 2147483646.
    int Rand();
    // Both bounds included, in either order. The whole range of int gives its lowest value.
    int Rand(int lowerBound, int upperBound);
    // From 0 to 2147483647.
    int Rand2();
    // The upper bound excluded, in at most 65536 steps.
    int Rand2(int lowerBound, int upperBound);
    // Above -1, up to 1.
    float Randf();

private:
    XorShift<std::int64_t> m_state{0, 842502087, 3579807591, 273326509};
};

}  // namespace gravelark
