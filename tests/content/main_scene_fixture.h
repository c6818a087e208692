#pragma once

#include <gtest/gtest.h>

#include "content/scenes.h"
#include "flow/game_manager.h"
#include "level/level_manager.h"
#include "services/game_services_fixture.h"

namespace tt::test {

// The real game from its loading scene to the menu of "Main", with the first level standing
// behind it, driven as the menu drives it.
class MainSceneTest : public GameServicesTest {
 protected:
  void SetUp() override {
    app.prefs().SetInt("ADSPersonalization", 1);  // answered on an earlier run
    RegisterScenes(world);
    world.LoadSceneAsync(0);
    ASSERT_TRUE(StepUntilDone([&] { return world.activeScene().name() == "Main" && RemoteConfig::DataFetched; }));
    game = GameManager::instance();
    level = LevelManager::instance();
    ASSERT_EQ(game->GameState(), GameState::Menu);
  }
  // The menu's tap to play.
  void StartFromMenu() {
    game->StartFirstLevel();
    ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  }
  // Back to the menu with the level of this number behind it, as the win screen leaves it.
  void ShowLevel(int number) {
    game->Progress.Level = number;
    game->GoToMenu();
    Step(2);
  }

  GameManager* game = nullptr;
  LevelManager* level = nullptr;
};

}  // namespace tt::test
