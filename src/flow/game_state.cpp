/*
 * Turns a state into the text of its enumerator's name, which GameManager logs at each change.
 */
#include "flow/game_state.h"

namespace tt {

std::string_view GameStateName(GameState state) {
  switch (state) {
    case GameState::SplashScreen: return "SplashScreen";
    case GameState::Settings: return "Settings";
    case GameState::PreGameplay: return "PreGameplay";
    case GameState::Gameplay: return "Gameplay";
    case GameState::PostGameplay: return "PostGameplay";
    case GameState::Pause: return "Pause";
    case GameState::Menu: return "Menu";
    case GameState::GameOverWin: return "GameOverWin";
    case GameState::GameOverLose: return "GameOverLose";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

}  // namespace tt
