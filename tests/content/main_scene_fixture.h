#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/scenes.h"
#include "flow/game_manager.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/tower.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/rect_transform.h"
#include "services/game_services_fixture.h"
#include "ui/gameplay_menu_panel.h"
#include "units/enemy_group_point.h"

namespace tt::test {

// The gameplay screen's buttons, under its panel.
constexpr const char* kHome = "View/HomeButtonSlot/HomeButton/Face";
constexpr const char* kRestart = "View/RestartButtonSlot/RestartButton/Face";
constexpr const char* kSkip = "View/SkipButtonSlot/SkipButton/Face";
constexpr const char* kYes = "View/ConfirmationPanel/Window/ConfirmationYesButton/Face";
constexpr const char* kNo = "View/ConfirmationPanel/Window/ConfirmationNoButton/Face";

// The real game from its loading scene to the menu of "Main", with the first level standing
// behind it, driven as the menu drives it.
class MainSceneTest : public GameServicesTest {
 protected:
  explicit MainSceneTest(engine::ServicesOptions options = {}) : GameServicesTest(std::move(options)) {}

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

  // A player's tap on the middle of an interface element; its click is delivered within the steps.
  void TapOn(const engine::GameObject& element) {
    const engine::RectTransform* rect = element.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const auto corners = rect->PixelCorners();
    ASSERT_TRUE(corners);
    const std::int64_t frame = world.time().frameCount();
    pointer.Press(frame + 1, ((*corners)[0] + (*corners)[2]) * 0.5f).Release(frame + 2);
    Step(3);
  }

  // An element of the gameplay screen by its path under the screen's panel.
  engine::GameObject& HudElement(const char* path) const {
    engine::Transform* found = GameplayMenuPanel::instance()->transform().Find(path);
    if (!found) throw std::runtime_error(std::string("no ") + path);
    return found->gameObject();
  }
  void TapHud(const char* path) { TapOn(HudElement(path)); }

  // Sends the current stage's army through its left tower (its only one on the first level) to
  // the enemy group.
  void WinStageByTheLeftTower() {
    LevelStageManager& stage = level->CurrentStage();
    Tower* left = nullptr;
    for (const engine::Ref<PathPoint>& point : stage.PathPoints) {
      auto* tower = dynamic_cast<Tower*>(point.Get());
      if (tower && (!left || tower->transform().position().x < stage.transform().position().x)) left = tower;
    }
    ASSERT_NE(left, nullptr);
    level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(*left), engine::Ref<PathPoint>(*stage.EndPoint)});
  }

  GameManager* game = nullptr;
  LevelManager* level = nullptr;
  engine::ScriptedInput& pointer = world.system<engine::Input>().AddSource<engine::ScriptedInput>();
};

}  // namespace tt::test
