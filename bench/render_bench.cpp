// Frames per second of an army of figures drawn into a 540 x 960 window. Needs a display: run it
// under xvfb-run -a -s '-screen 0 1080x1920x24' build/bench/render_bench (without one SDL's
// offscreen driver still gives a context).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace {

// Game time advances by this fixed amount per frame, however long the frame really takes, so each
// run simulates the same sequence.
constexpr float kFrame = 1.0f / 60.0f;

// One mesh of a figure; position and scale are relative to the figure's root, because BuildArmy
// sets them as local values.
struct Piece {
  engine::Mesh mesh;
  glm::vec3 position;
  glm::vec3 scale;
  bool castsShadow;
};

// A soldier-like figure 1.6 units tall: body, head, two arms and two legs; the body casts the shadow.
constexpr Piece kFigure[] = {
    {engine::Mesh::Box, {0, 0.95f, 0}, {0.5f, 0.6f, 0.3f}, true},
    {engine::Mesh::Sphere, {0, 1.45f, 0}, {0.35f, 0.35f, 0.35f}, false},
    {engine::Mesh::Box, {-0.33f, 0.95f, 0}, {0.14f, 0.55f, 0.14f}, false},
    {engine::Mesh::Box, {0.33f, 0.95f, 0}, {0.14f, 0.55f, 0.14f}, false},
    {engine::Mesh::Box, {-0.13f, 0.33f, 0}, {0.18f, 0.65f, 0.18f}, false},
    {engine::Mesh::Box, {0.13f, 0.33f, 0}, {0.18f, 0.65f, 0.18f}, false},
};

// The window is built on the first call and kept for the rest of the process, so both army sizes
// draw into the same one. A failed attempt is remembered too: later calls return null without
// trying again.
engine::Window* SharedWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    try {
      // With vsync on, Present would wait for the display and cap the measured rate.
      return std::make_unique<engine::Window>(engine::WindowSettings{.vsync = false});
    } catch (const std::runtime_error&) {
      // The type is spelled out because both returns of the lambda must deduce the same type; a
      // bare nullptr would not compile.
      return std::unique_ptr<engine::Window>();
    }
  }();
  return window.get();
}

void BuildArmy(engine::World& world, int figures) {
  engine::GameObject& eye = world.CreateGameObject("camera");
  eye.SetTag(engine::Camera::kMainCameraTag);
  eye.transform().SetPositionAndRotation({0, 14, -14}, engine::Euler(40, 0, 0));
  eye.AddComponent<engine::Camera>();

  engine::GameObject& ground = world.CreateGameObject("ground");
  ground.transform().SetLocalScale({4, 1, 6});
  ground.AddComponent<engine::MeshRenderer>(engine::Mesh::Plane, glm::vec4(0.3f, 0.6f, 0.3f, 1));

  // A square block of figures 0.8 units apart, centred ahead of the camera.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(figures))));
  // For 1000 figures side is 32, so figure 33 stands in column 1, row 1, at x = z = (1 - 16) * 0.8
  // = -12. The last row may be partly filled: here it holds 8.
  const float spacing = 0.8f;
  for (int i = 0; i < figures; ++i) {
    engine::GameObject& figure = world.CreateGameObject("figure");
    figure.transform().SetPosition(
        {(static_cast<float>(i % side) - side * 0.5f) * spacing, 0, (static_cast<float>(i / side) - side * 0.5f) * spacing});
    for (const Piece& piece : kFigure) {
      engine::GameObject& object = world.CreateGameObject("piece", &figure.transform());
      object.transform().SetLocalPosition(piece.position);
      object.transform().SetLocalScale(piece.scale);
      object.AddComponent<engine::MeshRenderer>(piece.mesh, glm::vec4(0.2f, 0.4f, 0.9f, 1), piece.castsShadow);
    }
  }
}

void BM_DrawArmy(benchmark::State& state) {
  engine::Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 window: run under xvfb-run");
    return;
  }
  engine::World world;
  // The window outlives this world, which is local to the run, so the next run can attach its own
  // world to it.
  world.system<engine::Renderer>().AttachWindow(*window);
  BuildArmy(world, static_cast<int>(state.range(0)));
  // Untimed frames first, so that one-time work at the start does not count towards the result.
  for (int frame = 0; frame < 5; ++frame) {
    world.Step(kFrame);
    world.system<engine::Renderer>().Present();
  }

  for (auto _ : state) {
    world.Step(kFrame);
    world.system<engine::Renderer>().Present();
  }
  // kIsRate divides the iteration count by the elapsed time; one iteration is one frame, which
  // gives frames per second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Six pieces per figure, so 1000 figures report 6000 meshes; the ground is not counted.
  state.counters["meshes"] = static_cast<double>(state.range(0) * std::size(kFigure));
}
// Real time, because CPU time would leave out any waiting on the GPU.
BENCHMARK(BM_DrawArmy)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
