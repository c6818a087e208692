/*
 * The game's top-level states with their fixed numbers, and the lookup that names them.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace tt {

enum class GameState : std::int32_t {
  SplashScreen = 0,
  Settings = 1,
  PreGameplay = 2,
  Gameplay = 3,
  PostGameplay = 4,
  Pause = 5,
  Menu = 6,
  GameOverWin = 7,
  GameOverLose = 8,
};

std::string_view GameStateName(GameState state);

}  // namespace tt
