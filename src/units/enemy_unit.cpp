/*
 * Ties an enemy to its path point on waking, points it at an attacking soldier and takes it off
 * that point on removal. Awake must read the blood mark's scale before EnableDieVisuals, which
 * shrinks the mark to zero and grows it back to that value.
 */
#include "units/enemy_unit.h"

#include "level/path_point.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/tween/tweens.h"
#include "presentation/death_feedback.h"
#include "units/death_visuals.h"
#include "units/player_unit.h"
#include "units/unit_movement.h"

namespace tt {

void EnemyUnit::Awake() {
  unitMovement = GetComponent<UnitMovement>();
  gameObject().SetName(engine::Format("EnemyUnit_{0}", ID++));
  CurrentPathPoint = gameObject().GetComponentInParent<PathPoint>();
  if (Blood) _defaultBloodScale = Blood->transform().localScale().x;
}

void EnemyUnit::OnDestroy() {
  // The blood mark's growth may still be running when the enemy is destroyed.
  if (Blood) world().system<engine::Tweens>().KillAll(Blood->Id());
}

void EnemyUnit::Attack(const PlayerUnit& playerUnit) {
  unitMovement->enableMovement = false;
  unitMovement->target = playerUnit.transform().position();
  unitMovement->StartWalkAnim();
}

void EnemyUnit::RemoveUnit() {
  if (Visual) Visual->SetActive(false);
  if (CurrentPathPoint) CurrentPathPoint->RemoveUnit(*this);
  // The object stays four seconds longer, enough for the blood mark's one-second growth.
  world().Destroy(gameObject(), 4.0f);
  PlayUnitDeathFeedback();
}

void EnemyUnit::EnableDieVisuals() { PlayDeathVisuals(*this, *this, _defaultBloodScale); }

}  // namespace tt
