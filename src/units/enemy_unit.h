#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"
#include "units/death_visuals.h"

namespace tt {

class PathPoint;
class PlayerUnit;
class UnitMovement;

// One enemy of an enemy group, placed by the stage's designer.
class EnemyUnit : public engine::Component, public UnitVisuals {
 public:
  static inline int ID = 0;

  engine::Ref<PathPoint> CurrentPathPoint;
  int PowerLevel = 1;
  // The power of the soldiers sent at it; it needs no more once they match its own.
  int Attackers = 0;
  engine::Ref<UnitMovement> unitMovement;

  bool AttackersFull() const { return Attackers >= PowerLevel; }

  void Awake() override;
  void OnDestroy() override;

  // Runs at where its attacker stands now.
  void Attack(const PlayerUnit& playerUnit);
  // Leaves its group and is destroyed 4 seconds later.
  void RemoveUnit();
  void EnableDieVisuals();

 private:
  float _defaultBloodScale = 1.0f;
};

}  // namespace tt
