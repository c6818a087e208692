#include "level/path_point.h"

#include <algorithm>

#include "foundation/gameplay_configuration.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/level_manager.h"
#include "level/tower.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "units/enemy_group_point.h"
#include "units/enemy_unit.h"
#include "units/player_unit.h"

namespace tt {

void PathPoint::Awake() {
  _tower = dynamic_cast<Tower*>(this);
  if (const Gate* gate = PointGate()) _needToWait = gate->NeedToWait();
  IsActiveForPath = true;
  CollectEnemies();
}

Gate* PathPoint::PointGate() const { return _tower ? _tower->Gate.Get() : nullptr; }

bool PathPoint::ReadyToRelease() const {
  const Gate* gate = PointGate();
  return !_needToWait || (gate && gate->EverythingDone);
}

void PathPoint::CollectEnemies() {
  // Awake runs before the children of a fresh copy are activated, so look at their own flags.
  std::vector<EnemyUnit*> found;
  gameObject().GetComponentsInChildren(found, true);
  std::erase_if(found, [](const EnemyUnit* enemy) { return !enemy->enabled() || !enemy->gameObject().activeSelf(); });
  std::stable_sort(found.begin(), found.end(),
                   [](const EnemyUnit* a, const EnemyUnit* b) { return a->PowerLevel < b->PowerLevel; });
  EnemiesInside.assign(found.begin(), found.end());
}

void PathPoint::Update() {
  LevelManager* level = LevelManager::instance();
  if (!level) return;
  if (!UnitsInside.Empty()) {
    if (!level->HasNextPathPoint(*this)) {
      const bool holdsWholeArmy = UnitsInside.Count() == static_cast<int>(level->PlayerUnits.size());
      if (holdsWholeArmy && ReadyToRelease() && level->State == LevelState::MovingOnPath)
        level->State = LevelState::WaitingForPath;
    } else if (ReadyToRelease()) {
      ReleaseUnits();
    }
  }
  if (IsActiveForPath && Stage == level->StageNumber && level->State == LevelState::MovingOnPath && !IsNotDeadEnd()) {
    IsActiveForPath = false;
    if (const Gate* gate = PointGate(); gate && gate->GUI) gate->GUI->HidePanels();
  }
}

void PathPoint::ReleaseUnits() {
  LevelManager& level = *LevelManager::instance();
  const double now = world().time().time();
  while (now >= _nextUnitTime && !UnitsInside.Empty()) {
    PlayerUnit& unit = UnitsInside[0];
    const glm::vec3 offset = GetNextUnitOffset();
    level.SendToNextPathPoint(*this, unit, Stage, offset);
    UnitsInside.RemoveAt(0);
    // A point the army has left behind on an earlier stage empties at once.
    _nextUnitTime = level.StageNumber == Stage ? GetNextUnitTime() : now;
  }
}

void PathPoint::AddUnit(PlayerUnit& unit) {
  if (!unit.IsBonusUnit) IsActiveForPath = false;
  unit.CurrentPathPoint = this;
  UnitsInside.Add(unit);
  const glm::vec2 r = engine::Random::InsideUnitCircle();
  const glm::vec3 p = transform().position();
  const glm::vec3 d = NextPointDir;
  unit.transform().SetPositionAndRotation(p, glm::quat(1, 0, 0, 0));
  // A loose spot half a unit behind the point, against the route, so arrivals do not pile up on it.
  unit.InTowerPos = glm::vec3(p.x + 0.3f * r.x - 0.5f * d.x, p.y - 0.5f * d.y, p.z + 0.3f * r.y - 0.5f * d.z);
  // Soldiers a tower's gate made pass it untouched.
  if (Gate* gate = PointGate(); gate && unit.CreatedBy != engine::Ref<engine::GameObject>(gameObject())) gate->OnUnit(unit);
  OnUnitAdded(unit);
}

void PathPoint::RemoveUnit(EnemyUnit& enemy) {
  OnUnitRemoved(enemy);
  std::erase_if(EnemiesInside, [&](const engine::Ref<EnemyUnit>& e) { return e.Id() == enemy.Id(); });
}

void PathPoint::SendUnit(const std::shared_ptr<const engine::CurvePath>& curve, bool normalPathDirection,
                         PathPoint& destination, glm::vec3 offset) {
  PlayerUnit& unit = UnitsInside[0];
  UnitsInside.RemoveAt(0);
  unit.SetDestinationPathPoint(destination);
  unit.SetPathAndOffsetAndGo(curve, offset, normalPathDirection);
}

double PathPoint::GetNextUnitTime() const {
  return GameplayConfiguration::instance().GetUnitDelay(this, NumberOfUnitsInside(), world().time());
}

glm::vec3 PathPoint::GetNextUnitOffset() const {
  return GameplayConfiguration::instance().GetUnitOffset(this, NumberOfUnitsInside());
}

bool PathPoint::IsNotDeadEnd() const {
  // Breadth first over ConnectedTo. Reused between calls: every active point searches every
  // frame while the army moves. Points stay in the list once examined, so it is also the closed set.
  static std::vector<const PathPoint*> seen;
  seen.assign(1, this);
  for (std::size_t next = 0; next < seen.size(); ++next) {
    const PathPoint* current = seen[next];
    if (dynamic_cast<const EnemyGroupPoint*>(current)) return true;
    for (const engine::Ref<PathPoint>& ref : current->ConnectedTo) {
      const PathPoint* neighbour = ref.Get();
      if (!neighbour || !neighbour->IsActiveForPath || neighbour->InCurrentPath) continue;
      if (std::find(seen.begin(), seen.end(), neighbour) == seen.end()) seen.push_back(neighbour);
    }
  }
  return false;
}

void PathPoint::DespawnAll() {
  for (const engine::Ref<PlayerUnit>& unit : UnitsInside.ToList())
    if (unit && unit->IsBonusUnit) unit->ReturnToPoolImmediate();
  UnitsInside.Clear();
}

}  // namespace tt
