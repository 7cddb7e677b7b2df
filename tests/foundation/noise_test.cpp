/*
 * Samples the noise along x from -20 to 20 and checks both its smoothness and the range it covers.
 */
#include "foundation/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace gravelark {
namespace {

TEST(Noise, WandersSmoothlyOverTheUnitRangeOnBothSidesOfZero) {
    float low = 1;
    float high = 0;
    float last = Util::Noise::GetNoise(-20, 0.3, 0);
    for (double x = -20; x < 20; x += 0.005) {
        const float value = Util::Noise::GetNoise(x, 0.3, 0);
        // The exchange hands over the previous sample while storing this one, so neighbours are
        // compared.
        ASSERT_NEAR(value, std::exchange(last, value), 0.03f) << x;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_NEAR(low, 0.1f, 0.1f);
    EXPECT_NEAR(high, 0.9f, 0.1f);
}

}  // namespace
}  // namespace gravelark
