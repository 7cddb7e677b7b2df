// Readying a hostile level of the largest file that the game reads: as many placements as fit, every other
// one a bonus that is drawn out, so that the road keeps half of them. Reading the file is measured in
// hostile_input_bench.cpp; this is the step that comes after it, before the level is trimmed to what a road
// holds.
#include <benchmark/benchmark.h>

#include "data/config/level_config.h"
#include "level/level_loader.h"
#include "platform/storage/outside_text.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

void DrawBonusesOfTheLargestLevel(benchmark::State& state) {
    const HeadlessPlayer player;
    std::string text = R"({"PlacementObjects":[)";
    constexpr std::string_view kPair = R"({"ObjectType":7,"Count":-1},{"ObjectType":1},)";
    while (text.size() + kPair.size() < kLargestFile - 2) text += kPair;
    text.back() = ']';
    text += '}';
    const LevelConfig level = LevelConfig::FromJson(text).value();
    for (auto _ : state) {
        std::vector<PlacementObjectInfo> placements = level.PlacementObjects;
        DrawBonusesAndVehicles(placements, {});
        benchmark::DoNotOptimize(placements.data());
    }
    state.counters["placements"] = double(level.PlacementObjects.size());
}

BENCHMARK(DrawBonusesOfTheLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravelark
