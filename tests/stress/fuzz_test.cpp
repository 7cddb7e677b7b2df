// Keeps the fuzz targets in working order: each takes its seeds as they are, with awkward numbers, and cut
// short.
#include <gtest/gtest.h>

#include "platform/scene/random.h"
#include "stress/fuzz_targets.h"

namespace gravelark {
namespace {

class Fuzzing : public testing::TestWithParam<FuzzTarget> {};

TEST_P(Fuzzing, SurvivesItsSeeds) {
    SeededRandomSource dice(1);
    const std::vector<std::string> seeds = GetParam().seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        GetParam().run(seed);
        GetParam().run(WithAwkwardNumbers(seed, 8, dice));
    }
    GetParam().run(seeds[0].substr(0, seeds[0].size() / 2));
}

INSTANTIATE_TEST_SUITE_P(Target, Fuzzing, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gravelark
