// Whole frames of the real main scene, from the step to the finished triangle list. The counters are taken
// over a minute of play, tunnels included, before the timing starts:
//
//     draw_calls          the most in any frame
//     allocations         heap allocations a frame, on average
//     quiet_frames        the frames in which nothing spawned, died or was collected
//     quiet_allocations   all the allocations of those frames together
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "platform/render/frame_renderer.h"
#include "run/core/run.h"
#include "support/game/app_player.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

constexpr Vector2 kBenchScreen{1280, 720};
constexpr int kTunnelsToTopSpeed = 20;
constexpr int kLevelColumns = 120;
constexpr int kWarmUpSeconds = 60;
constexpr int kCountedFrames = 3600;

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

// Stays the same for as long as nothing spawns, dies or is collected.
struct Census {
    explicit Census(Gameplay& game)
        : units(game.CountZombie()),
          brains(game.run().state.brainCollected),
          gold(game.run().state.goldCollected),
          tunnels(game.run().road.tunnelIdx()) {
        WorldObjectPreloader::QueryAllActivated(objects);
    }
    bool operator==(const Census&) const = default;

    int units, brains, gold, tunnels;
    std::vector<Handle<BaseObject>> objects;
};

void CountFrames(benchmark::UserCounters& counters, AppPlayer& player) {
    std::size_t drawCalls = 0, allocations = 0, quietFrames = 0, quietAllocations = 0;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        const Census census(player.Game());
        const std::size_t before = AllocationCount();
        player.Frames();
        const std::size_t made = AllocationCount() - before;

        drawCalls = std::max(drawCalls, FrameRenderer::Get().List().Batches().size());
        allocations += made;
        if (Census(player.Game()) != census) continue;
        ++quietFrames;
        quietAllocations += made;
    }
    counters["draw_calls"] = static_cast<double>(drawCalls);
    counters["allocations"] = static_cast<double>(allocations) / kCountedFrames;
    counters["quiet_frames"] = static_cast<double>(quietFrames);
    counters["quiet_allocations"] = static_cast<double>(quietAllocations);
}

void MeasureFrames(benchmark::State& state, AppPlayer& player) {
    FrameRenderer::Get().SetDrawsEveryFrame(true);
    player.Seconds(kWarmUpSeconds);
    CountFrames(state.counters, player);
    for (auto _ : state) player.Frames();
}

void Horde(benchmark::State& state, int units, bool busy) {
    AppPlayer player({.screen = kBenchScreen});
    player.ReachMenu();
    ChooseRoad(player.Game(),
               {.units = units, .levels = {BenchLevel(busy)}, .tunnelsPassed = kTunnelsToTopSpeed});
    player.Game().CreateInitZombie();
    player.StartRun();
    MeasureFrames(state, player);
    if (!player.Game().IsPlaying()) return state.SkipWithError("The run has ended");
    state.counters["units"] = player.Game().CountZombie();
    state.counters["speed"] = player.Game().GetCurrenMoveXSpeed();
}

void Menu(benchmark::State& state) {
    AppPlayer player({.screen = kBenchScreen});
    player.ReachMenu();
    MeasureFrames(state, player);
}

BENCHMARK_CAPTURE(Horde, , 100, true)->Name("frame/horde100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 100, false)->Name("frame/coins/100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 50, false)->Name("frame/coins/50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 10, false)->Name("frame/coins/10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Horde, , 1, false)->Name("frame/coins/1")->Unit(benchmark::kMillisecond);
BENCHMARK(Menu)->Name("frame/menu")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravelark
