/*
 * Drives the first level's hints from two sides. A game state listener hides the hints outside
 * Gameplay and, on entering it, sets the stage marker that switches Update on or off; Update then
 * polls the level and shows or hides the hint of the stage in play.
 */
#include "level/tutorial_manager.h"

#include "flow/game_manager.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"

namespace tt {

void TutorialManager::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &TutorialManager::OnGameStateChange);
}

void TutorialManager::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &TutorialManager::OnGameStateChange);
}

void TutorialManager::Show(const engine::Ref<engine::GameObject>& hint, bool shown) {
  // Acts only on a difference, so Update may call this each frame without setting an object to the
  // state it already has.
  if (hint && hint->activeSelf() != shown) hint->SetActive(shown);
}

void TutorialManager::HideAll() {
  for (const engine::Ref<engine::GameObject>* hint : {&L0P0, &L0P1, &L0P2, &L0P3}) Show(*hint, false);
}

void TutorialManager::OnGameStateChange(GameState gameState, GameState) {
  if (gameState != GameState::Gameplay) {
    HideAll();
    return;
  }
  if (GameManager::instance()->Progress.Level != 0) {
    _stage = -1;
    return;
  }
  Show(L0P0, true);
  _stage = 0;
}

void TutorialManager::Update() {
  const GameManager* game = GameManager::instance();
  if (_stage < 0 || !game || game->GameState() != GameState::Gameplay) return;
  const LevelManager* level = LevelManager::instance();
  const LevelStageManager* stage = level ? level->StageInPlay() : nullptr;
  if (!stage) return;
  const bool waiting = level->State == LevelState::WaitingForPath;
  // In level states other than these two the hint stays as it was.
  if (!waiting && level->State != LevelState::MovingOnPath) return;
  switch (stage->StageIndex) {
    case 0:
      Show(L0P0, waiting);
      break;
    case 1:
      Show(L0P2, waiting);
      break;
    default:
      break;
  }
}

}  // namespace tt
