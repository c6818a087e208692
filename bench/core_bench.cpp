/*
 * Measures what one world step costs with 10,000 components, once when each has an Update to run
 * and once when each only has a sleeping routine. Both cases build their scene and step once
 * before the timed loop, which then holds nothing but Step.
 */
#include <benchmark/benchmark.h>

#include "platform/core/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Ticker : engine::Component {
  float total = 0;
  void Update() override { total += world().time().deltaTime(); }
};

// One frame of 10,000 components that each update.
void BM_FrameOfUpdatingComponents(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) world.CreateGameObject("ticker").AddComponent<Ticker>();
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  // Inverted rate: seconds per component per frame.
  state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10000,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Unit(benchmark::kMicrosecond);

struct Waiter : engine::Component {
  // A million seconds is about 60 million steps of kFrame, so no wait ends during a run.
  engine::Routine WaitLong() { co_await engine::Seconds(1e6f); }
};

// One frame in which 10,000 routines wait on Seconds and none is due.
void BM_FrameOfRoutinesWaitingOnSeconds(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) {
    Waiter& waiter = world.CreateGameObject("waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitLong());
  }
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_FrameOfRoutinesWaitingOnSeconds)->Unit(benchmark::kMicrosecond);

}  // namespace
