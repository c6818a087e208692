/*
 * Runs the fight at an enemy group. While the level is moving on its path and this group belongs
 * to the current stage, Update starts at most one attack a frame, totals the enemies' power for
 * the display and reports the stage completed once the group is empty. OnUnitAdded sets bonus
 * soldiers aside until an ordinary one arrives, then passes them to the level manager.
 */
#include "units/enemy_group_point.h"

#include <algorithm>

#include "level/level_manager.h"
#include "presentation/audio_manager.h"
#include "ui/gameplay_menu_panel.h"
#include "units/enemy_unit.h"
#include "units/player_unit.h"

namespace tt {

void EnemyGroupPoint::Awake() {
  _playedAudio = false;
  // Holds its soldiers for the fight: it never sends them on by itself.
  _needToWait = true;
  IsActiveForPath = true;
  // Must come before the sum below, which runs over the collected enemies.
  CollectEnemies();
  PowerLevel = 0;
  for (const engine::Ref<EnemyUnit>& enemy : EnemiesInside) PowerLevel += enemy->PowerLevel;
}

void EnemyGroupPoint::Update() {
  LevelManager* level = LevelManager::instance();
  if (!level || level->State != LevelState::MovingOnPath || !CurentStage) return;
  if (!UnitsInside.Empty() && !EnemiesInside.empty()) {
    PlayerUnit* soldier = UnitsInside.FirstOrDefault([](const PlayerUnit& unit) { return !unit.IsAttacking; });
    // Bonus soldiers stand first in line; nothing fights until an ordinary soldier frees them.
    if (soldier && soldier->IsBonusUnit) return;
    if (soldier) {
      // Takes the first enemy in list order that still has room for an attacker.
      const auto enemy = std::find_if(EnemiesInside.begin(), EnemiesInside.end(),
                                      [](const engine::Ref<EnemyUnit>& e) { return !e->AttackersFull(); });
      if (enemy != EnemiesInside.end()) {
        soldier->Attack(**enemy);
        if (!_playedAudio) {
          _playedAudio = true;
          if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(Sound::Battlecry);
        }
      }
    }
    PowerLevel = 0;
    for (const engine::Ref<EnemyUnit>& enemy : EnemiesInside) PowerLevel += enemy->PowerLevel;
    if (GameplayMenuPanel* hud = GameplayMenuPanel::instance()) hud->UpdateEnemyLevel(PowerLevel);
  }
  // A group without enemies from the start also completes its stage here.
  if (EnemiesInside.empty()) {
    if (GameplayMenuPanel* hud = GameplayMenuPanel::instance()) hud->UpdateEnemyLevel(0);
    level->OnStageCompleted();
  }
}

void EnemyGroupPoint::OnUnitAdded(PlayerUnit& unit) {
  if (unit.IsBonusUnit) {
    _bonusUnits.emplace_back(unit);
    return;
  }
  for (const engine::Ref<PlayerUnit>& bonus : _bonusUnits) {
    if (!bonus) continue;
    // Cleared before the hand-over, so that AddUnit receives an ordinary soldier.
    bonus->IsBonusUnit = false;
    LevelManager::instance()->AddUnit(*bonus);
  }
  _bonusUnits.clear();
}

}  // namespace tt
