// Frames per second of the real scene (stage, scenery, gate labels, interface) with 1,000 soldiers
// marching, drawn into a 540 x 960 window. Needs a display: run it under
// xvfb-run -a -s '-screen 0 1080x1920x24' build/bench/real_scene_render_bench, and again with
// LP_NUM_THREADS=2 for a two-core phone's share of the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/real_army.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace {

constexpr float kFrame = tt::HeadlessGame::kFrame;

// One window for the process, made before any world and outliving them all, so that every
// renderer's GL objects go while their context exists.
engine::Window* SharedWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    try {
      return std::make_unique<engine::Window>(engine::WindowSettings{.size = {540, 960}, .vsync = false});
    } catch (const std::runtime_error&) {
      return std::unique_ptr<engine::Window>();
    }
  }();
  return window.get();
}

void BM_DrawRealScene(benchmark::State& state) {
  const auto soldiers = static_cast<int>(state.range(0));
  engine::Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 window: run under xvfb-run");
    return;
  }
  tt::bench::RealArmy game;
  game.ShowIn(*window);
  if (!game.Start(soldiers)) {
    state.SkipWithError("the level did not start with its army");
    return;
  }
  game.March();
  for (auto _ : state) {
    game.world().Step(kFrame);
    game.world().system<engine::Renderer>().Present();
  }
  if (!game.StillMarching(soldiers)) state.SkipWithError("the army stopped marching: the figures are not of a march");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawRealScene)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
