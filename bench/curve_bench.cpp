#include <benchmark/benchmark.h>

#include <vector>

#include "platform/curves/curve_path.h"

namespace {

// A winding track of about 180 world units (1800 samples), like a level's troop route.
engine::CurvePath Track() {
  std::vector<glm::vec3> anchors;
  for (int i = 0; i < 16; ++i) {
    const float z = 10.0f * static_cast<float>(i);
    anchors.emplace_back((i % 2 == 0 ? -3.0f : 3.0f) + 0.5f * static_cast<float>(i % 3),
                         0.3f * static_cast<float>(i % 4), z);
  }
  return engine::CurvePath(engine::BezierPath::FromAnchors(anchors));
}

// One soldier's per-frame look-up: where it stands and which way it faces.
void BM_PointAndRotationAtDistance(benchmark::State& state) {
  const engine::CurvePath path = Track();
  // An odd step so successive look-ups land at different spots between samples.
  const float step = path.Length() / 997.0f;
  float distance = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(path.PointAtDistance(distance));
    benchmark::DoNotOptimize(path.RotationAtDistance(distance));
    distance += step;
    if (distance > 3.0f * path.Length()) distance = 0.0f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointAndRotationAtDistance);

}  // namespace
