#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "flow/game_state.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/poolable.h"
#include "platform/core/ref.h"
#include "platform/curves/curve_path.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "units/death_visuals.h"
#include "units/visual_bounce.h"

namespace tt {

class EnemyUnit;
class PathPoint;
class UnitMovement;
class UnitSkinController;

// One soldier of the army: its level and power, the point that holds it and the one it walks
// to, one fight at a time, its death and its way back to the pool of its level.
class PlayerUnit : public engine::Component, public engine::Poolable, public UnitVisuals {
 public:
  // Running number for object names, shared by every soldier.
  static inline int ID = 0;

  // The power of its level when it comes out of the pool; gates, bushes, revives and fights change it.
  int PowerLevel = 0;
  // Waits at an enemy group, outside the army, until the first ordinary soldier arrives.
  bool IsBonusUnit = false;
  int Level = 0;  // its pool and its entry of the power table; from the template
  // The tower, bushes or enemy group that made it, so a creator does not act on its own soldiers.
  engine::Ref<engine::GameObject> CreatedBy;
  engine::Ref<PathPoint> CurrentPathPoint;
  bool IsBeingMerged = false;
  // What bushes, walking enemies and the yardstick touch; off while it fights or merges.
  engine::PartRef<engine::Collider> Collider;
  bool IsAttacking = false;  // set only by Attack, which also wakes its Update
  engine::PartRef<UnitMovement> unitMovement;
  // Its model's pop and squash, when the template has them.
  engine::PartRef<VisualBounce> Bounce;
  engine::Ref<PathPoint> destinationPathPoint;
  // Its resting spot inside the current point, until it gets there.
  std::optional<glm::vec3> InTowerPos;
  // Where it stands in its point's queue and in the army list, so that either lets it go without
  // a search. Written only by those lists, and left stale when it leaves them: they check it.
  std::uint32_t QueueSlot = 0;
  std::size_t ArmySlot = 0;

  bool IsDead() const { return _dead; }
  bool IsMoving() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Taken out of its pool: the selected skin goes on and the shadow shows.
  void OnSpawned() override;
  // Back in its pool: ready for the next use, with its level's power.
  void OnDespawned() override;

  void Clear();
  void SetPathAndOffsetAndGo(std::shared_ptr<const engine::CurvePath> path, glm::vec3 offset, bool normalDirection);
  // Walks the same curve as `copyFrom`, beside it, from where it is now.
  void CopyPathAndGo(const PlayerUnit& copyFrom);
  void SetDestinationPathPoint(PathPoint& point);
  // Arrived: the destination point takes it in.
  void AddToDestinationTower();
  void Attack(EnemyUnit& enemyUnit);
  void RemoveUnit(bool immediate);
  // The skin goes back at once; the soldier 2 seconds later, so its death shows meanwhile.
  void ReturnToPool();
  void ReturnToPoolImmediate();
  void GoToYardstick(glm::vec3 destination);
  void GoToMergeLocation(glm::vec3 location);
  void EnableDieVisuals();

 private:
  void OnGameStatePreChange(GameState newGameState, GameState previousGameState);
  void ResolveFight();
  void ShowClash(const EnemyUnit& enemy, bool soldierDies, bool enemyDies) const;
  void SetColliderEnabled(bool enabled);
  void GiveBack(float delaySeconds);

  engine::Ref<EnemyUnit> _attackTarget;
  double _attackMaxTime = 0.0;  // game time by which the fight is resolved at the latest
  std::optional<float> _defaultBloodScale;  // the blood mark's authored size, read at the first death
  bool _dead = false;
  engine::PartRef<UnitSkinController> _skinController;
};

}  // namespace tt
