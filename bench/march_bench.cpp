#include <benchmark/benchmark.h>

#include <array>

#include "platform/core/world.h"
#include "platform/curves/curve_path.h"

// N soldiers, each a scene object with a movement component, walk four baked curves with a
// sideways offset and face along the curve: the army's per-frame cost while it streams between
// points.
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A quarter turn about the forward axis stands the soldier upright on a path whose normal lies
// sideways in the ground plane.
const glm::quat kUpright(0.70710678f, 0, 0, 0.70710678f);

struct Marcher : engine::Component {
  const engine::CurvePath* path = nullptr;
  glm::vec3 offset{0};
  float distance = 0;
  float speed = 2;

  void Update() override {
    distance += world().time().deltaTime() * speed;
    if (distance > path->Length()) distance = 0;
    engine::Transform& t = transform();
    const glm::vec3 point = path->PointAtDistance(distance, engine::EndOfPath::Stop);
    t.SetPosition(point + t.TransformVector(offset));
    t.SetRotation(path->RotationAtDistance(distance, engine::EndOfPath::Stop) * kUpright);
  }
};

std::array<engine::CurvePath, 4> BakedCurves() {
  std::array<engine::CurvePath, 4> curves;
  for (int i = 0; i < 4; ++i) {
    const float x = static_cast<float>(i) * 3.0f - 4.5f;
    const std::array<glm::vec3, 4> anchors{glm::vec3(x, 0, 0), {x + 2, 0, 4}, {x - 1, 0, 8}, {x, 0, 12}};
    curves[static_cast<size_t>(i)] = engine::CurvePath(engine::BezierPath::FromAnchors(anchors));
  }
  return curves;
}

void BM_March(benchmark::State& state) {
  const auto soldiers = static_cast<int>(state.range(0));
  const auto curves = BakedCurves();
  engine::World world;
  engine::Transform& army = world.CreateGameObject("army").transform();
  for (int i = 0; i < soldiers; ++i) {
    Marcher& marcher = world.CreateGameObject("soldier", &army).AddComponent<Marcher>();
    marcher.path = &curves[static_cast<size_t>(i % 4)];
    marcher.offset = {static_cast<float>(i % 7) * 0.2f - 0.6f, 0, 0};
    marcher.distance = static_cast<float>(i % 50) * 0.2f;
  }
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.counters["per_soldier"] = benchmark::Counter(static_cast<double>(state.iterations()) * soldiers,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_March)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
