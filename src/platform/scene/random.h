// The game's random numbers. They all come from the host's one source, so a seed replays a launch.
#pragma once

#include <cstdint>

#include "platform/scene/math.h"

namespace gravelark {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

// SplitMix64.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : m_state(seed) {}
    std::uint32_t Next() override;

private:
    std::uint64_t m_state;
};

class Random {
public:
    // From `from` towards `to`, never reaching it; `from` when they are equal.
    static int Range(int from, int to);
    static float Range(float from, float to);
    // In [0, 1).
    static float Value();
    // The x and y of a point drawn uniformly inside the unit sphere.
    static Vector2 InsideUnitSphere();
};

}  // namespace gravelark
