#include "units/enemy_group_point.h"

#include "level/level_manager.h"
#include "units/enemy_unit.h"
#include "units/player_unit.h"

namespace tt {

void EnemyGroupPoint::Awake() {
  // Holds its soldiers for the fight: it never sends them on by itself.
  _needToWait = true;
  IsActiveForPath = true;
  CollectEnemies();
  PowerLevel = 0;
  for (const engine::Ref<EnemyUnit>& enemy : EnemiesInside) PowerLevel += enemy->PowerLevel;
}

void EnemyGroupPoint::OnUnitAdded(PlayerUnit& unit) {
  if (unit.IsBonusUnit) {
    _bonusUnits.emplace_back(unit);
    return;
  }
  for (const engine::Ref<PlayerUnit>& bonus : _bonusUnits) {
    if (!bonus) continue;
    bonus->IsBonusUnit = false;
    LevelManager::instance()->AddUnit(*bonus);
  }
  _bonusUnits.clear();
}

}  // namespace tt
