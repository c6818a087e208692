/*
 * Drives the game from the main scene's arrival through play to the saved result. Entering that
 * scene announces Menu and builds the level; starts, restarts and revives then run as routines
 * that step through PreGameplay and Gameplay a frame apart, and a win or loss ends with a save.
 * SetGameState announces the changes to listeners, and UpdateProgress does the writing for every
 * save, but nothing until Load has run.
 */
#include "flow/game_manager.h"

#include <algorithm>

#include "flow/level_load_manager.h"
#include "flow/playable_bounds.h"
#include "flow/player_progress_helper.h"
#include "flow/year_one_minutes.h"
#include "foundation/hierarchy_tools.h"
#include "foundation/math_helper.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "foundation/scene_names.h"
#include "level/level_manager.h"
#include "platform/log/log.h"

namespace tt {

void GameManager::Awake() {
  GameManager* existing = instance();
  if (existing && existing != this) {
    // A second copy leaves before registering anything, so its _sceneListener stays 0 and
    // OnDestroy has nothing to remove.
    world().Destroy(gameObject());
    return;
  }
  _isSaveLoaded = false;
  engine::Application::Current().SetTargetFrameRate(60);
  world().DontDestroyOnLoad(gameObject());
  _sceneListener = world().AddActiveSceneChangedListener([this](engine::Scene& scene) { OnSceneChange(scene); });
}

void GameManager::OnDestroy() {
  if (_sceneListener) world().RemoveActiveSceneChangedListener(_sceneListener);
}

void GameManager::Load(const std::function<void()>& callback) {
  Progress = PlayerProgressHelper::ReadPlayerProgress();
  Progress.FillData();
  _isSaveLoaded = true;
  callback();
}

void GameManager::SetGameState(tt::GameState state) {
  _previousGameState = _gameState;
  // Listeners of this message still get the old state from GameState(); those of the later one get
  // the new.
  Messenger<tt::GameState, tt::GameState>::Broadcast(Message::PreGameStateChange, state, _previousGameState);
  _gameState = state;
  Messenger<tt::GameState, tt::GameState>::Broadcast(Message::PostGameStateChange, state, _previousGameState);
  engine::log::Info("GameManager state change from " + std::string(GameStateName(_previousGameState)) + " to " +
                    std::string(GameStateName(state)));
}

void GameManager::OnSceneChange(engine::Scene& scene) {
  if (scene.name() != Scenes::MAIN) return;
  // Stored first, so the change is announced as from Menu to Menu.
  _gameState = tt::GameState::Menu;
  SetGameState(tt::GameState::Menu);
  LoadLevel();
}

void GameManager::LoadLevel() {
  if (LevelLoadManager* loader = LevelLoadManager::instance()) loader->LoadLevel(Progress.Level);
}

void GameManager::DestroyCurrentLevel() {
  LevelManager* level = LevelManager::instance();
  if (!level) return;
  level->DespawnAll();
  level->EndAttempt();
  // Gone at the end of the frame: the next level is gathered no earlier than the next one.
  if (level->LevelContainer) HierarchyTools::KZ_DestroyAllChildren(level->LevelContainer->transform());
}

void GameManager::StartFirstLevel() {
  // A second call during the start would otherwise run the sequence twice and count the level
  // twice.
  if (_levelLoading) return;
  StartRoutine(StartSequence());
}

engine::Routine GameManager::StartSequence() {
  IsRevive = false;
  _levelLoading = true;
  co_await engine::NextFrame();
  SetGameState(tt::GameState::PreGameplay);
  co_await engine::NextFrame();
  SetGameState(tt::GameState::Gameplay);
  // Counts starts made through StartFirstLevel; restarts and revives run RestartSequence and leave
  // it as it is.
  Progress.globalLevelDoneCount += 1;
  _levelLoading = false;
}

void GameManager::RestartLevel() {
  IsRevive = false;
  StartRoutine(RestartSequence());
}

void GameManager::Revive() {
  // Set before the sequence runs, so that listeners of its state changes can tell a revive from a
  // restart.
  IsRevive = true;
  StartRoutine(RestartSequence());
}

engine::Routine GameManager::RestartSequence() {
  _levelLoading = true;
  DestroyCurrentLevel();
  // The old stages go at the end of the frame, so this wait keeps them from standing among the new
  // ones.
  co_await engine::NextFrame();
  LoadLevel();
  SetGameState(tt::GameState::PreGameplay);
  co_await engine::NextFrame();
  SetGameState(tt::GameState::Gameplay);
  _levelLoading = false;
}

void GameManager::GoToMenu() {
  // The menu shows the level to be played next.
  DestroyCurrentLevel();
  LoadLevel();
  StartRoutine(GoToMenuSequence());
}

void GameManager::ReloadLevel() {
  DestroyCurrentLevel();
  LoadLevel();
}

engine::Routine GameManager::GoToMenuSequence() {
  co_await engine::NextFrame();
  SetGameState(tt::GameState::Menu);
}

// Each outcome is a save point too, so a crash never costs more than the level under way.
void GameManager::OnLevelWin() {
  SetGameState(tt::GameState::GameOverWin);
  if (Progress.Level < kHighestLevel) Progress.Level += 1;
  UpdateProgress();
}

void GameManager::OnLevelLose() {
  SetGameState(tt::GameState::GameOverLose);
  UpdateProgress();
}

void GameManager::AddCoins(int coins) {
  // The balance and the running total rise together, but SpendCoins lowers only the balance.
  Progress.coins = MathHelper::SaturatingAdd(Progress.coins, coins);
  Progress.allCoinsCollected = MathHelper::SaturatingAdd(Progress.allCoinsCollected, coins);
  Messenger<>::Broadcast(Message::OnCurrencyUpdated);
}

void GameManager::SpendCoins(int coins) {
  // With 30 coins and a price of 50 the difference is -20, which max lifts to 0.
  Progress.coins = std::max(0, MathHelper::SaturatingSubtract(Progress.coins, coins));
  Messenger<>::Broadcast(Message::OnCurrencyUpdated);
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) SavePoint();
}

void GameManager::OnApplicationQuit() { SavePoint(); }

void GameManager::SavePoint() {
  // Only pausing and quitting stamp the time; the saves after a win or loss leave it unchanged.
  Progress.appQuitTime = MinutesSinceYearOne(LocalNow());
  UpdateProgress();
}

void GameManager::UpdateProgress() {
  // Before Load, Progress holds only its initial values, and writing them would replace the
  // player's save.
  if (_isSaveLoaded) PlayerProgressHelper::SavePlayerProgress(&Progress);
}

}  // namespace tt
