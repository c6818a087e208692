#pragma once

#include <cstdint>
#include <functional>

#include "flow/game_state.h"
#include "flow/player_progress.h"
#include "flow/singleton_behaviour.h"
#include "platform/core/routine.h"

namespace tt {

// Owns the game's top-level state, the player's progress record and the coin balance. Lives in
// the loading scene and is kept across the change to "Main"; its sequences run on its own
// object, so they survive the rebuilding of a level.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  // The only progress record; every part reads and changes it in place.
  PlayerProgress Progress;
  // True while a level restarted by Revive is being prepared and played.
  bool IsRevive = false;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  tt::GameState GameState() const { return _gameState; }
  tt::GameState PreviousGameState() const { return _previousGameState; }

  // Reads the save file, then calls `callback` before returning.
  void Load(const std::function<void()>& callback);

  // Starts the level shown behind the menu: PreGameplay one frame later, Gameplay the frame
  // after. Ignored while a start is under way.
  void StartFirstLevel();
  void RestartLevel();
  void Revive();
  // Back to the menu one frame later.
  void GoToMenu();
  // Rebuilds the level of Progress.Level behind whatever is shown, in this frame; the state stays.
  void ReloadLevel();
  // GameOverWin, then the next level (the highest one stays), then the save file: listeners of
  // the change still see the level just won.
  void OnLevelWin();
  // GameOverLose, then the save file.
  void OnLevelLose();

  void AddCoins(int coins);
  // Never below 0: a price above the balance empties it.
  void SpendCoins(int coins);
  // Writes the save file, once it has been read.
  void UpdateProgress();

 private:
  void SetGameState(tt::GameState state);
  void OnSceneChange(engine::Scene& scene);
  // Builds the level of Progress.Level behind whatever is shown.
  void LoadLevel();
  // Returns the level's soldiers to their pools and removes its stages at the end of the frame.
  void DestroyCurrentLevel();
  void SavePoint();
  engine::Routine StartSequence();
  engine::Routine RestartSequence();
  engine::Routine GoToMenuSequence();

  tt::GameState _gameState = tt::GameState::SplashScreen;
  tt::GameState _previousGameState = tt::GameState::SplashScreen;
  bool _levelLoading = false;
  bool _isSaveLoaded = false;
  std::uint64_t _sceneListener = 0;
};

}  // namespace tt
