#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/starting_point.h"
#include "level/tower.h"
#include "platform/core/application.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/curves/bezier_path.h"
#include "platform/curves/curve_path.h"
#include "platform/storage/data_folder.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/unit_movement.h"

// The army's bookkeeping as it grows and shrinks: N soldiers of mixed levels join the army in one
// point (each queues by power), then leave it weakest first, then die; or die while they stand
// in it, in the order they came. The cost per soldier stays flat only if no step searches or
// shifts a list as long as the army: the point's queue, the army list, the stage's children
// and the listeners of the game-state event that every soldier out of its pool joins.
namespace {

// The levels arrive mixed, so most soldiers queue in front of stronger ones.
constexpr int kLevelCycle = 3;

class ArmyLists {
 public:
  explicit ArmyLists(int soldiers)
      : _app(_world, engine::DataFolder(std::filesystem::temp_directory_path() / "trooptrail_bench"), TT_SOURCE_DATA) {
    _pools = _world
                 .Instantiate({"PoolManager",
                               [](engine::GameObject& root) {
                                 tt::PoolManager& manager = root.AddComponent<tt::PoolManager>();
                                 for (int level = 0; level < kLevelCycle; ++level) {
                                   manager.UnitTemplates.push_back({"Soldier", [level](engine::GameObject& soldier) {
                                                                      soldier.AddComponent<tt::UnitMovement>();
                                                                      soldier.AddComponent<tt::PlayerUnit>().Level = level;
                                                                    }});
                                 }
                               }})
                 .GetComponent<tt::PoolManager>();
    engine::GameObject& stageObject = _world.CreateGameObject("Stage");
    tt::LevelStageManager& stage = stageObject.AddComponent<tt::LevelStageManager>();
    _point = &_world.CreateGameObject("start", &stageObject.transform()).AddComponent<tt::StartingPoint>();
    _next = &_world.CreateGameObject("tower", &stageObject.transform()).AddComponent<tt::Tower>();
    _next->transform().SetLocalPosition(glm::vec3(0, 0, 8));
    stage.StartPoint = *_point;
    const std::vector<glm::vec3> anchors{glm::vec3(0), glm::vec3(0, 0, 8)};
    _curve = std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(anchors));
    _level = &_world.CreateGameObject("LevelManager").AddComponent<tt::LevelManager>();
    _level->Stages = {stage};
    // Every soldier comes out of its pool once before timing, so no first wake is measured.
    Fill(soldiers);
    KillInArmyOrder();
  }

  void Fill(int soldiers) {
    for (int i = 0; i < soldiers; ++i) {
      tt::PlayerUnit& unit = _pools->SpawnUnit(i % kLevelCycle, nullptr);
      _point->AddUnit(unit);
      _level->AddUnit(unit);
    }
  }

  void ReleaseAll() {
    while (_point->NumberOfUnitsInside() > 0) _point->SendUnit(_curve, true, *_next, glm::vec3(0));
  }

  // In the order they joined the army: the front of the army list, the middle of the queue.
  void KillInArmyOrder() {
    _dying.assign(_level->PlayerUnits.begin(), _level->PlayerUnits.end());
    for (const engine::Ref<tt::PlayerUnit>& unit : _dying) unit->RemoveUnit(true);
  }

 private:
  engine::World _world;
  engine::Application _app;
  tt::PoolManager* _pools = nullptr;
  tt::LevelManager* _level = nullptr;
  tt::PathPoint* _point = nullptr;
  tt::PathPoint* _next = nullptr;
  std::shared_ptr<const engine::CurvePath> _curve;
  std::vector<engine::Ref<tt::PlayerUnit>> _dying;
};

void PerSoldier(benchmark::State& state, int soldiers) {
  state.counters["per_soldier"] = benchmark::Counter(static_cast<double>(state.iterations()) * soldiers,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Fill a point, release everyone, kill everyone.
void BM_ArmyThroughAPoint(benchmark::State& state) {
  const auto soldiers = static_cast<int>(state.range(0));
  ArmyLists army(soldiers);
  for (auto _ : state) {
    army.Fill(soldiers);
    army.ReleaseAll();
    army.KillInArmyOrder();
  }
  PerSoldier(state, soldiers);
}
BENCHMARK(BM_ArmyThroughAPoint)->Arg(100)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Fill a point, then everyone dies where they stand: each death leaves the middle of the queue.
void BM_ArmyDyingInAPoint(benchmark::State& state) {
  const auto soldiers = static_cast<int>(state.range(0));
  ArmyLists army(soldiers);
  for (auto _ : state) {
    army.Fill(soldiers);
    army.KillInArmyOrder();
  }
  PerSoldier(state, soldiers);
}
BENCHMARK(BM_ArmyDyingInAPoint)->Arg(100)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
