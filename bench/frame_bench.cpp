// Whole frames of the real scenes, from the step to the finished triangle list.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "platform/render/frame_renderer.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

constexpr Vector2 kBenchScreen{1280, 720};
constexpr int kTunnelsToTopSpeed = 20;
constexpr int kLevelColumns = 120;
constexpr int kWarmUpSeconds = 30;

// Coins all the way. A busy road also has things to eat and to flip, which would make a small horde grow.
LevelConfig BenchLevel(bool busy) {
    std::vector<PlacementObjectInfo> placements;
    for (int column = 2; column + 10 < kLevelColumns; column += 10) {
        placements.push_back(road::Coins(column));
        if (!busy) continue;
        placements.push_back(road::Humans(column + 2, 3));
        placements.push_back(road::Vehicle(column + 7, column % 20 < 10 ? road::kCar : road::kBus));
    }
    return road::Level(road::Flat(kLevelColumns), placements);
}

void MeasureFrames(benchmark::State& state, HeadlessPlayer& player) {
    FrameRenderer::Get().SetDrawsEveryFrame(true);
    player.Seconds(kWarmUpSeconds);

    std::size_t mostDrawCalls = 0;
    std::size_t allocations = 0;
    std::size_t framesThatAllocate = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        player.Frames();
        allocations += AllocationCount() - before;
        framesThatAllocate += AllocationCount() != before;
        mostDrawCalls = std::max(mostDrawCalls, FrameRenderer::Get().List().Batches().size());
    }
    const auto perFrame = [](std::size_t total) {
        return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    };
    state.counters["draw_calls"] = static_cast<double>(mostDrawCalls);
    state.counters["allocations"] = perFrame(allocations);
    state.counters["allocating_frames"] = perFrame(framesThatAllocate);
}

void Horde(benchmark::State& state, int units, bool busy) {
    RunPlayer player({.units = units,
                      .levels = {BenchLevel(busy)},
                      .tunnelsPassed = kTunnelsToTopSpeed,
                      .screen = kBenchScreen});
    player.PlayAndSettle();
    MeasureFrames(state, player);
    state.counters["units"] = player.Units();
    state.counters["speed"] = player.Game().GetCurrenMoveXSpeed();
}

BENCHMARK_CAPTURE(Horde, , 100, true)->Name("frame/horde100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 100, false)->Name("frame/coins/100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 50, false)->Name("frame/coins/50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 10, false)->Name("frame/coins/10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 1, false)->Name("frame/coins/1")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravelark
