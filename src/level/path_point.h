#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "level/ordered_list_of_units.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/curves/curve_path.h"

namespace tt {

class EnemyUnit;
class Gate;
class PlayerUnit;
class Tower;

// A node of a stage graph. Soldiers stand in it, weakest first, and leave it one by one along
// the drawn route at the rate and in the formation the gameplay tuning gives.
class PathPoint : public engine::Component {
 public:
  // Shown while the point is part of the route being drawn.
  engine::Ref<engine::GameObject> SelectedIndicator;
  int Stage = 0;  // set by the stage's SetIndex
  int Index = 0;  // unique within the stage
  // The neighbours, by Index and as references; the stage's loader made both agree.
  std::vector<int> Connections;
  std::vector<engine::Ref<PathPoint>> ConnectedTo;

  // May still join a new route: false once a soldier of the army entered or it became a dead end.
  bool IsActiveForPath = true;
  bool InCurrentPath = false;
  OrderedListOfUnits UnitsInside;
  std::vector<engine::Ref<EnemyUnit>> EnemiesInside;
  // Unit direction towards the next point of the route; zero until a route passes here.
  glm::vec3 NextPointDir{0.0f};

  int NumberOfUnitsInside() const { return UnitsInside.Count(); }

  void Awake() override;
  void Update() override;

  // Takes the soldier in: it queues by power, stands at the point and walks to a spot behind it.
  void AddUnit(PlayerUnit& unit);
  void RemoveUnit(PlayerUnit& unit) { UnitsInside.Remove(unit); }
  void RemoveUnit(EnemyUnit& enemy);
  // Starts the weakest soldier on `curve` towards `destination`.
  void SendUnit(const std::shared_ptr<const engine::CurvePath>& curve, bool normalPathDirection, PathPoint& destination,
                glm::vec3 offset);
  // The game time at which the next soldier may leave.
  double GetNextUnitTime() const;
  // The next soldier's place in the marching formation; moves the formation on by one slot.
  glm::vec3 GetNextUnitOffset() const;
  // Whether an enemy group can still be reached through points a new route may use.
  bool IsNotDeadEnd() const;
  // Level teardown: bonus soldiers go back to their pool; the army is the level's to return.
  void DespawnAll();

 protected:
  // What a subclass adds at the end of AddUnit, and at the start of an enemy's removal.
  virtual void OnUnitAdded(PlayerUnit&) {}
  virtual void OnUnitRemoved(EnemyUnit&) {}

  // Collects the enemies standing on this point, weakest first.
  void CollectEnemies();
  // A merging gate holds the soldiers until it is done.
  bool ReadyToRelease() const;

  bool _needToWait = false;

 private:
  void ReleaseUnits();
  Gate* PointGate() const;

  engine::Ref<Tower> _tower;

  double _nextUnitTime = 0.0;
};

}  // namespace tt
