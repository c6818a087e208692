// Levels of the real game drawn as a player sees them, from the menu's tap to play onwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <glm/common.hpp>

#include "content/looks/stickman_rig.h"
#include "content/main_scene_fixture.h"
#include "level/bushes.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/tower.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/tower_input_drag_and_hold.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/ui_system.h"
#include "units/enemy_group_point.h"
#include "units/enemy_unit.h"
#include "units/player_unit.h"
#include "units/walking_enemy_unit.h"
#include "units/yardstick_controller.h"
#include "units/yardstick_enemy_unit.h"
#include "platform/math/rotation.h"

namespace tt {
namespace {

class LevelRenderTest : public test::MainSceneTest {
 protected:
  static void SetUpTestSuite() { window_ = std::make_unique<engine::Window>(engine::WindowSettings{.vsync = false}); }
  static void TearDownTestSuite() { window_.reset(); }

  void SetUp() override {
    engine::Renderer& renderer = world.system<engine::Renderer>();
    renderer.AttachWindow(*window_);
    renderer.SetUiDrawList(&world.system<engine::UiSystem>().drawList());
    MainSceneTest::SetUp();
  }
  void Play(int levelNumber) {
    ShowLevel(levelNumber);
    StartFromMenu();
  }
  // The stage's tower nearest to the left, so a route through it is the same every run.
  Tower& LeftTower() const {
    Tower* left = nullptr;
    for (const engine::Ref<PathPoint>& point : level->CurrentStage().PathPoints)
      if (auto* tower = dynamic_cast<Tower*>(point.Get()); tower && (!left || tower->transform().position().x < left->transform().position().x))
        left = tower;
    return *left;
  }
  engine::PixelImage Draw(int frames, const std::string& name) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      world.system<engine::Renderer>().Present();
    }
    std::optional<engine::PixelImage> captured = world.system<engine::Renderer>().CaptureWindow();
    EXPECT_TRUE(captured);
    // Kept for a person to look at when asked for.
    if (const char* keep = std::getenv("TT_LEVEL_SHOTS")) engine::WritePng(std::string(keep) + "/" + name, *captured);
    return captured.value_or(engine::PixelImage{});
  }
  glm::u8vec4 At(const engine::PixelImage& image, glm::vec3 point) const {
    const std::optional<glm::vec3> screen = engine::Camera::main()->WorldToScreenPoint(point);
    EXPECT_TRUE(screen);
    const glm::ivec2 pixel = glm::ivec2(glm::round(glm::vec2(screen.value_or(glm::vec3(0)))));
    return image.Pixel(pixel.x, pixel.y);
  }
  // The middle of a figure's chest, as it is drawn: a figure posing its bones has the whole rig,
  // one drawn from the shared pose only the chest, head and hand, directly below its Visual.
  static glm::vec3 Chest(const engine::Component& figure) {
    const engine::Transform& visual = *figure.transform().Find("Visual");
    const engine::Transform* chest = visual.Find(stickman::kChest);
    return (chest ? chest : visual.Find("Chest"))->position();
  }

  static std::unique_ptr<engine::Window> window_;
};

std::unique_ptr<engine::Window> LevelRenderTest::window_;

TEST_F(LevelRenderTest, TheFirstLevelShowsItsGraphSoldiersAndEnemies) {
  Play(0);
  LevelStageManager& stage = level->CurrentStage();
  level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(LeftTower()), engine::Ref<PathPoint>(*stage.EndPoint)});
  const engine::PixelImage image = Draw(5 * 60, "level_0.png");
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  ASSERT_GE(level->PlayerUnits.size(), 3u) << "the tower multiplied the soldier";
  const glm::u8vec4 soldier = At(image, Chest(*level->PlayerUnits.back()));
  EXPECT_GT(soldier.b, soldier.r + 40) << "soldiers are blue";
  const glm::u8vec4 enemy = At(image, Chest(*stage.EndPoint->EnemiesInside.front()));
  EXPECT_GT(enemy.r, enemy.g + 40) << "enemies are red";
}

TEST_F(LevelRenderTest, AThreeStageLevelShowsItsFirstStageWithTheArmyOnTheMove) {
  Play(10);
  ASSERT_GE(level->Stages.size(), 3u);
  level->SetPath({level->CurrentStage().StartPoint, engine::Ref<PathPoint>(LeftTower())});
  const engine::PixelImage image = Draw(3 * 60, "level_10.png");
  const glm::u8vec4 soldier = At(image, Chest(*level->PlayerUnits.front()));
  EXPECT_GT(soldier.b, soldier.r + 40) << "soldiers are blue";
  const glm::u8vec4 enemy = At(image, Chest(*level->CurrentStage().EndPoint->EnemiesInside.back()));
  EXPECT_GT(enemy.r, enemy.g + 40) << "enemies are red";
}

// The stage's bush is still hidden in its good look under a "?" while the walking enemy patrols
// beside the route; the one coin bush of the second level shows its label once found.
TEST_F(LevelRenderTest, BushesAndAWalkingEnemyStandOnTheStage) {
  Play(2);
  Bushes* bush = world.FindObjectOfType<Bushes>();
  WalkingEnemyUnit* enemy = world.FindObjectOfType<WalkingEnemyUnit>();
  ASSERT_TRUE(bush && enemy);
  const engine::PixelImage image = Draw(40, "level_2_hazards.png");
  const glm::u8vec4 leaves = At(image, bush->transform().position() + glm::vec3(0, 0.45f, 0));
  EXPECT_GT(leaves.g, leaves.r + 40) << "a good bush is green";
  const glm::u8vec4 walker = At(image, Chest(*enemy));
  EXPECT_GT(walker.r, walker.g + 40) << "walking enemies are red";

  Play(1);
  Bushes* coins = world.FindObjectOfType<Bushes>();
  ASSERT_TRUE(coins && coins->Has_AddCoins());
  LevelStageManager& stage = level->CurrentStage();
  // It stands on the curve from the left tower to the enemies.
  level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(LeftTower()), engine::Ref<PathPoint>(*stage.EndPoint)});
  ASSERT_TRUE(StepUntil([&] { return coins->Discovered(); }, 20));
  Draw(20, "level_1_coin_bush.png");
  EXPECT_EQ(level->CoinsThisLevel(), coins->CoinsToAdd);
}

TEST_F(LevelRenderTest, ABattleAtTheEnemyGroupShowsSoldiersAndEnemiesFighting) {
  game->Progress.startingUnits = 12;
  Play(0);
  LevelStageManager& stage = level->CurrentStage();
  level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(LeftTower()), engine::Ref<PathPoint>(*stage.EndPoint)});
  ASSERT_TRUE(StepUntil([&] { return stage.EndPoint->PlayedBattleCry(); }, 30));
  // Close over the arena, steeply enough to see the enemies over the soldiers queueing for them.
  engine::Camera::main()->transform().SetPositionAndRotation(stage.EndPoint->transform().position() + glm::vec3(0, 9, -3),
                                                            engine::Euler(70.0f, 0.0f, 0.0f));
  const engine::PixelImage image = Draw(3, "battle.png");
  ASSERT_FALSE(stage.EndPoint->EnemiesInside.empty());
  const glm::u8vec4 enemy = At(image, Chest(*stage.EndPoint->EnemiesInside.back()));
  EXPECT_GT(enemy.r, enemy.g + 40) << "enemies are red";
}

// The camera follows the army's first soldier in.
TEST_F(LevelRenderTest, TheYardstickShowsItsRowItsLabelsAndThrownEnemies) {
  game->Progress.startingUnits = 40;
  Play(1);
  LevelStageManager& stage = level->CurrentStage();
  level->SetPath({stage.StartPoint, engine::Ref<PathPoint>(LeftTower()), engine::Ref<PathPoint>(*stage.EndPoint)});
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::Yardstick; }, 60));
  const YardstickController& yardstick = *YardstickController::instance();
  ASSERT_TRUE(StepUntil([&] { return yardstick.KilledCounter >= 3; }, 20));
  const engine::PixelImage image = Draw(12, "yardstick.png");
  const glm::u8vec4 standing = At(image, Chest(*yardstick.Units.back()) + glm::vec3(0, 0.3f, 0));
  EXPECT_GT(standing.r, standing.g + 40) << "the last enemy stands, red";
}

// A finger pressed on the start, dragged over the tower and held halfway to the enemies: the
// line, the selected rings and the tower's gate label all show.
TEST_F(LevelRenderTest, ARouteBeingDrawnShowsItsLineRingsAndTheGateLabel) {
  Play(0);
  LevelStageManager& stage = level->CurrentStage();
  Tower& tower = LeftTower();
  const auto pixel = [](glm::vec3 point) { return glm::vec2(*engine::Camera::main()->WorldToScreenPoint(point)); };
  const glm::vec3 start = stage.StartPoint->transform().position();
  const glm::vec3 middle = tower.transform().position();
  const glm::vec3 finger = middle + glm::vec3(0.6f, 0, 4);
  engine::ScriptedInput& script = world.system<engine::Input>().AddSource<engine::ScriptedInput>();
  const std::int64_t now = world.time().frameCount();
  script.Press(now + 1, pixel(start)).MoveTo(now + 3, pixel(middle)).MoveTo(now + 5, pixel(finger));
  const engine::PixelImage image = Draw(10, "drawing_route.png");

  const TowerInputDragAndHold& input = *world.FindObjectOfType<TowerInputDragAndHold>();
  ASSERT_EQ(input.lineRenderer->points.size(), 3u);
  const glm::u8vec4 line = At(image, (start + middle) * 0.5f + glm::vec3(0, 0.5f, 0));
  EXPECT_GT(line.b, line.r + 80) << "the line is drawn blue over the road";
  const glm::u8vec4 ring = At(image, middle + glm::vec3(1.2f, 0, 0));
  EXPECT_GT(ring.r, 200);
  EXPECT_LT(ring.b, 120) << "the tower's ring is yellow";
  const auto corners = tower.Gate->GUI->Panels[2]->GetComponent<engine::RectTransform>()->PixelCorners().value();
  const glm::ivec2 inside = glm::ivec2((corners[0] + corners[2]) * 0.5f) + glm::ivec2(0, 40 - static_cast<int>((corners[2].y - corners[0].y) / 2));
  const glm::u8vec4 panel = image.Pixel(inside.x, inside.y);
  EXPECT_GT(panel.g, panel.r + 60) << "the multiplier's panel is green";
}

}  // namespace
}  // namespace tt
