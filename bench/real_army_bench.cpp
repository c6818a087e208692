#include <benchmark/benchmark.h>

#include "bench/real_army.h"

// The real game's army at scale: a frame of N soldiers of the real soldier template marching on a
// real stage, and the frame that makes a starting army of 10,000 at its starting point. Run it
// on one core: taskset -c 3 build/bench/real_army_bench --benchmark_repetitions=5
namespace {

constexpr float kFrame = tt::HeadlessGame::kFrame;

void BM_RealArmyMarch(benchmark::State& state) {
  const auto soldiers = static_cast<int>(state.range(0));
  tt::bench::RealArmy game;
  if (!game.Start(soldiers)) {
    state.SkipWithError("the level did not start with its army");
    return;
  }
  game.March();
  for (auto _ : state) game.world().Step(kFrame);
  if (!game.StillMarching(soldiers)) state.SkipWithError("the army stopped marching: the figures are not of a march");
  state.counters["per_soldier"] = benchmark::Counter(static_cast<double>(state.iterations()) * soldiers,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// One soldier: what the scene costs without an army.
BENCHMARK(BM_RealArmyMarch)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each run boots a fresh game. With a preload of the whole army the menu has made every soldier
// and the frame only wakes them; with none (cold) it builds them all too.
void BM_RealArmySpawn(benchmark::State& state) {
  const auto soldiers = static_cast<int>(state.range(0));
  const auto preload = static_cast<int>(state.range(1));
  for (auto _ : state) {
    tt::bench::RealArmy game;
    double spawn = 0;
    double next = 0;
    if (!game.Start(soldiers, preload, &spawn, &next)) {
      state.SkipWithError("the level did not start with its army");
      return;
    }
    state.SetIterationTime(spawn);
    state.counters["next_frame_ms"] = next * 1e3;
  }
}
BENCHMARK(BM_RealArmySpawn)
    ->ArgNames({"", "preload"})
    ->Args({1000, 1000})  // the largest starting army the game makes
    ->Args({1000, 0})
    ->Args({10000, 10000})
    ->Args({10000, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
