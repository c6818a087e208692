#include <chrono>

#include <benchmark/benchmark.h>

#include "content/soldier_template.h"
#include "platform/core/object_pool.h"
#include "platform/core/world.h"

namespace {

// Building asleep copies of a soldier, as the menu's preload and a spawn past the preload do:
// the template's build alone, no waking. Once per run, so that the heap and the id slot table
// grow as they do in a game.
void BM_SoldierCopies(benchmark::State& state) {
  const auto copies = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::World world;
    engine::ObjectPool pool(world, tt::SoldierTemplate(0), nullptr);
    const auto before = std::chrono::steady_clock::now();
    pool.Prewarm(copies);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
  }
}
BENCHMARK(BM_SoldierCopies)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
