/*
 * Settles the fight when a soldier touches an enemy of the final row. Each side loses the other's
 * power, and whoever falls below 1 dies. A beaten enemy plays its death effects, counts itself
 * with the current controller and is thrown forward as a ragdoll before its object is destroyed.
 */
#include "units/yardstick_enemy_unit.h"

#include "foundation/gameplay_configuration.h"
#include "level/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "presentation/death_feedback.h"
#include "presentation/haptics_manager.h"
#include "presentation/kill_shake.h"
#include "units/character_ragdoll.h"
#include "units/player_unit.h"
#include "units/yardstick_controller.h"

namespace tt {

void YardstickEnemyUnit::Awake() {
  // A fresh copy wakes before its children are activated, so look past their flags.
  Animator = gameObject().GetComponentInChildren<engine::Animator>(true);
  if (Blood) _defaultBloodScale = Blood->transform().localScale().x;
}

void YardstickEnemyUnit::OnDestroy() {
  if (Blood) world().system<engine::Tweens>().KillAll(Blood->Id());
}

void YardstickEnemyUnit::OnTriggerEnter(engine::Collider& other) {
  // The body stays for 3 seconds after death and must not fight again.
  if (_died) return;
  PlayerUnit* soldier = other.gameObject().GetComponent<PlayerUnit>();
  if (!soldier) return;
  const int e = PowerLevel;
  const int p = soldier->PowerLevel;
  PowerLevel = e - p;
  soldier->PowerLevel = p - e;
  if (e - p < 1) {
    // Set before the death visuals, which choose the throw's force and the shake by it.
    _killedByLevel = soldier->Level;
    EnableDieVisuals();
    _died = true;
  }
  LevelManager* level = LevelManager::instance();
  if (soldier->PowerLevel < 1) {
    // The level hears the smaller power either way: 5 against 8 reports 5, whichever side is the
    // weaker.
    if (level) level->OnUnitHurt(p);
    soldier->PowerLevel = 0;
    soldier->EnableDieVisuals();
    soldier->RemoveUnit(false);
  } else if (level) {
    level->OnUnitHurt(e);
  }
}

void YardstickEnemyUnit::EnableDieVisuals() {
  PlayUnitDeathFeedback();
  PlayDeathVisuals(*this, *this, _defaultBloodScale);
  if (Animator) Animator->SetEnabled(false);
  const glm::vec3 side = LeftForce ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
  LeftForce = !LeftForce;
  // The soldier's level is the index here, and at() throws if the table has no entry for it.
  const float force = GameplayConfiguration::instance().YardstickRagdollForces.at(static_cast<std::size_t>(_killedByLevel));
  PlayKillShake(_killedByLevel);
  if (YardstickController* yardstick = YardstickController::instance()) {
    // The count is passed before it is raised, so the first kill of a run passes 0.
    if (HapticsManager* haptics = HapticsManager::instance()) haptics->PlayImpactVibrations(yardstick->KilledCounter);
    ++yardstick->KilledCounter;
  }
  // A force of 6 pushes 2 sideways and 6 forward.
  if (Ragdoll) Ragdoll->EnableRagdollAndAddForce(side * force / 3.0f + glm::vec3(0, 0, 1) * force);
  world().Destroy(gameObject(), 3.0f);
}

}  // namespace tt
