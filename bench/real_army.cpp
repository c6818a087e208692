#include "bench/real_army.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "flow/game_manager.h"
#include "foundation/gameplay_configuration.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/stage_layout.h"
#include "platform/core/transform.h"
#include "platform/curves/bezier_path.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/unit_movement.h"

namespace tt::bench {
namespace {

constexpr float kFrame = HeadlessGame::kFrame;
// How far the head of the column may walk before anyone arrives: far more than any run of
// frames a benchmark makes.
constexpr float kWalkAhead = 6000.0f;

// One lap, relative to the stage: up the lane at x = -2, across behind the toll gate and down
// the lane at x = -3.8, all in the game camera's view. A column five abreast is about two units
// wide: the up lane passes the bush (x within 0.7 of 0) and the walking enemy's patrol (x from
// 0.5) without touching them, and the turn stays short of the enemy group at z = 16. Soldiers
// never touch each other, so the lanes may overlap.
constexpr glm::vec3 kLap[] = {{-2.0f, 0, 1.0f},  {-2.0f, 0, 7.0f},  {-2.0f, 0, 13.0f}, {-2.9f, 0, 14.4f},
                              {-3.8f, 0, 13.0f}, {-3.8f, 0, 7.0f},  {-3.8f, 0, 1.0f},  {-2.9f, 0, -0.4f}};

// As many laps of kLap as cover `length`, one smooth curve in world units.
std::shared_ptr<const engine::CurvePath> LoopCurve(float length) {
  const engine::CurvePath lap(engine::BezierPath::FromAnchors(std::vector<glm::vec3>(std::begin(kLap), std::end(kLap))));
  const auto laps = static_cast<std::size_t>(std::ceil(length / lap.Length())) + 1;
  std::vector<glm::vec3> anchors;
  for (std::size_t i = 0; i < laps; ++i)
    for (const glm::vec3& anchor : kLap) anchors.push_back(StageOrigin(0) + anchor);
  anchors.push_back(anchors.front());
  return std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(anchors));
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

RealArmy::RealArmy() : game_(TT_SOURCE_DATA, folder_.path(), {540, 960}, true) {
  // The game's own lines would bury the figures.
  engine::log::SetLevel(engine::LogLevel::Warning);
}

void RealArmy::ShowIn(engine::Window& window) {
  // The interface fills its draw list before the renderer draws, so it is made first.
  engine::UiSystem& ui = world().system<engine::UiSystem>();
  engine::Renderer& renderer = world().system<engine::Renderer>();
  renderer.AttachWindow(window);
  renderer.SetUiDrawList(&ui.drawList());
}

bool RealArmy::Start(int soldiers, int preload, double* spawnFrameSeconds, double* nextFrameSeconds) {
  if (!game_.StepToMenu(600)) return false;
  GameManager& manager = *GameManager::instance();
  PoolManager& pools = *PoolManager::instance();
  if (preload != kGamePreload) {
    pools.UnitPreload.assign(pools.UnitPreload.size(), 0);
    pools.UnitPreload.at(0) = preload;
  }
  manager.Progress.Level = kLevel;
  manager.Progress.startingUnits = soldiers;
  manager.GoToMenu();
  if (!game_.StepUntil([&] { return manager.GameState() == GameState::Menu; }, 10)) return false;
  if (!game_.StepUntil([&] { return pools.Preloaded(); }, 100000)) return false;
  manager.StartFirstLevel();
  // The army is made as the level is set up, a frame before the state turns to Gameplay.
  const LevelManager& level = *LevelManager::instance();
  const auto timedStep = [&] {
    const auto before = std::chrono::steady_clock::now();
    world().Step(kFrame);
    return Seconds(std::chrono::steady_clock::now() - before);
  };
  double spawn = -1;
  double next = -1;
  const auto step = [&] {
    const double seconds = timedStep();
    if (spawn >= 0 && next < 0) next = seconds;
    if (spawn < 0 && static_cast<int>(level.PlayerUnits.size()) == soldiers) spawn = seconds;
  };
  for (int frame = 0; frame < 10 && manager.GameState() != GameState::Gameplay; ++frame) step();
  if (manager.GameState() != GameState::Gameplay) return false;
  step();
  if (spawn < 0 || next < 0) return false;
  if (spawnFrameSeconds) *spawnFrameSeconds = spawn;
  if (nextFrameSeconds) *nextFrameSeconds = next;
  return static_cast<int>(level.PlayerUnits.size()) == soldiers;
}

void RealArmy::March() {
  LevelManager& level = *LevelManager::instance();
  PathPoint& start = *level.CurrentStage().StartPoint;
  GameplayConfiguration& tuning = GameplayConfiguration::instance();
  const engine::Time& clock = world().time();
  // When each soldier would leave the point, from the point's own offsets and delays.
  std::vector<engine::Ref<PlayerUnit>> army = level.PlayerUnits.ToList();
  std::vector<glm::vec3> offsets;
  std::vector<double> leaves;
  double at = 0.0;
  for (std::size_t i = 0; i < army.size(); ++i) {
    const int inside = static_cast<int>(army.size() - i);
    offsets.push_back(tuning.GetUnitOffset(&start, inside));
    leaves.push_back(at);
    at += tuning.GetUnitDelay(&start, inside - 1, clock) - clock.time();
  }
  const float speed = army.front()->unitMovement->speed;
  const float column = static_cast<float>(at) * speed;
  loop_ = LoopCurve(column + kWalkAhead);
  for (std::size_t i = 0; i < army.size(); ++i) {
    PlayerUnit& unit = *army[i];
    start.RemoveUnit(unit);
    unit.SetDestinationPathPoint(start);
    unit.SetPathAndOffsetAndGo(loop_, offsets[i], true);
    unit.unitMovement->traveledDistance = column - static_cast<float>(leaves[i]) * speed;
  }
  for (int frame = 0; frame < 5; ++frame) world().Step(kFrame);
}

bool RealArmy::StillMarching(int soldiers) const {
  const LevelManager& level = *LevelManager::instance();
  if (static_cast<int>(level.PlayerUnits.size()) != soldiers) return false;
  for (const engine::Ref<PlayerUnit>& unit : level.PlayerUnits)
    if (!unit || unit->IsDead() || unit->IsAttacking || !unit->IsMoving() || unit->unitMovement->path != loop_) return false;
  return true;
}

}  // namespace tt::bench
