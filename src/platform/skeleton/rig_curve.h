// One value of a rig, keyed over the length of an animation.
#pragma once

#include <cstdint>
#include <vector>

namespace gravelark {

enum class RigEase : std::uint8_t { Smooth, Linear, In, Out, Back, Bounce, Step };

struct RigKey {
    float time = 0;  // from 0 to 1
    float value = 0;
    RigEase ease = RigEase::Smooth;  // the way from the key before to this one
};

class RigCurve {
public:
    // There is at least one key, and their times rise. The keys are run through `repeats` times in
    // each pass of the animation, `lag` cycles late.
    explicit RigCurve(std::vector<RigKey> keys, float repeats = 1, float lag = 0);

    // `progress` runs from 0 to 1.
    float At(float progress) const;

private:
    std::vector<RigKey> m_keys;
    std::vector<float> m_slopes;
    float m_repeats;
    float m_lag;
};

}  // namespace gravelark
