#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/curves/bezier_path.h"
#include "platform/curves/curve_path.h"
#include "platform/storage/data_folder.h"
#include "units/player_unit.h"
#include "units/unit_movement.h"

// N soldiers with the game's own components walk a stage curve in formation: the per-frame cost
// of the army while it streams from one point to the next.
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_ArmyWalking(benchmark::State& state) {
  const auto soldiers = static_cast<int>(state.range(0));
  engine::World world;
  engine::Application app(world, engine::DataFolder(std::filesystem::temp_directory_path() / "trooptrail_bench"),
                          TT_SOURCE_DATA);
  // Long enough that nobody arrives however many frames the benchmark runs.
  const std::vector<glm::vec3> anchors{glm::vec3(0), glm::vec3(3, 0, 2000), glm::vec3(-3, 0, 4000), glm::vec3(0, 0, 6000)};
  const auto curve = std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(anchors));
  engine::Transform& stage = world.CreateGameObject("stage").transform();
  for (int i = 0; i < soldiers; ++i) {
    engine::GameObject& soldier = world.CreateGameObject("soldier", &stage);
    soldier.AddComponent<tt::UnitMovement>();
    tt::PlayerUnit& unit = soldier.AddComponent<tt::PlayerUnit>();
    unit.SetPathAndOffsetAndGo(curve, glm::vec3(static_cast<float>(i % 5) * 0.42f - 0.84f, 0, 0), true);
    unit.unitMovement->traveledDistance = static_cast<float>(i / 5) * 0.3f;
  }
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.counters["per_soldier"] = benchmark::Counter(static_cast<double>(state.iterations()) * soldiers,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArmyWalking)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
