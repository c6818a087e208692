// What the game camera shows in the default 540 x 960 window: every stage whole with a soldier
// that reads, and the yardstick's row once the army runs into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "content/drawn_meshes.h"
#include "content/looks/stickman_rig.h"
#include "content/main_scene_fixture.h"
#include "flow/level_load_manager.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/level_state.h"
#include "level/level_stage_manager.h"
#include "level/stage_layout.h"
#include "level/tower.h"
#include "units/enemy_group_point.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "presentation/camera_manager.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/yardstick_controller.h"
#include "units/yardstick_enemy_unit.h"

namespace tt {
namespace {

// The pixel limits below hold only for a window of this size, which the stage test asserts before
// it measures.
constexpr float kWidth = 540;
constexpr float kHeight = 960;
constexpr float kLeastSoldierPixels = 40;

// Measures the camera's picture in window pixels, where y grows downwards: a larger y is lower on
// the screen. The helpers need a level on show first, since they project through the main camera.
class CameraFramingTest : public test::MainSceneTest {
 protected:
  // value() throws when the camera has no screen position for the point, so such a point fails the
  // test rather than passing unnoticed.
  static glm::vec2 Pixel(glm::vec3 point) { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(point).value()); }

  // The corners of every mesh drawn under `root`, in world space.
  static std::vector<glm::vec3> DrawnCorners(engine::GameObject& root) {
    std::vector<glm::vec3> corners;
    for (const test::DrawnMesh& drawn : test::DrawnMeshes(root)) {
      // The mesh is stood in for by its box around the origin. If all eight corners of a box show
      // inside the window, everything between them does too, so checking corners is enough.
      const glm::vec3 half = engine::MeshHalfExtents(drawn.mesh);
      const glm::mat4& toWorld = drawn.model;
      for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the signs of x, y and z: i = 5 is binary 101 and gives +x,
        // -y, +z.
        const glm::vec3 corner((i & 1 ? 1 : -1) * half.x, (i & 2 ? 1 : -1) * half.y, (i & 4 ? 1 : -1) * half.z);
        // The w of 1 lets the matrix apply its translation as well as its rotation and scale.
        corners.emplace_back(toWorld * glm::vec4(corner, 1));
      }
    }
    return corners;
  }
  static void ExpectInView(const std::vector<glm::vec3>& corners, const std::string& what) {
    for (const glm::vec3& corner : corners) {
      const glm::vec2 pixel = Pixel(corner);
      // The borders count as inside, so a corner at exactly x = 540 passes.
      EXPECT_TRUE(pixel.x >= 0 && pixel.x <= kWidth && pixel.y >= 0 && pixel.y <= kHeight)
          << what << " at (" << corner.x << ", " << corner.y << ", " << corner.z << ") shows at " << pixel.x << ", " << pixel.y;
    }
  }
  static void ExpectPanelInView(const engine::GameObject& panel, const std::string& what) {
    // Panel corners are already window pixels, so they skip the camera projection that mesh
    // corners need.
    const std::array<glm::vec2, 4> corners = panel.GetComponent<engine::RectTransform>()->PixelCorners().value();
    for (const glm::vec2& corner : corners) {
      EXPECT_TRUE(corner.x >= 0 && corner.x <= kWidth && corner.y >= 0 && corner.y <= kHeight)
          << what << " shows at " << corner.x << ", " << corner.y;
    }
  }
  // Pixels from the feet to the top of the head of an idle soldier standing at `feet`.
  float SoldierPixels(engine::GameObject& soldier, glm::vec3 feet) {
    // The soldier has to be moved before the head is read, because the head's world position
    // follows from his. He stays at `feet` afterwards.
    soldier.transform().SetPosition(feet);
    const engine::Transform& head = *soldier.transform().Find("Visual/Head");
    // The head's position is its centre, so half its scaled diameter reaches the top.
    const glm::vec3 top = head.position() + glm::vec3(0, head.lossyScale().y * stickman::kHeadDiameter / 2, 0);
    // Feet minus top is positive because y grows downwards.
    return Pixel(feet).y - Pixel(top).y;
  }
};

TEST_F(CameraFramingTest, EveryStageShowsWholeWithItsGateLabelsAndALevelZeroSoldierAtLeastFortyPixelsTall) {
  ShowLevel(0);
  ASSERT_EQ(glm::vec2(world.system<engine::Screen>().size()), glm::vec2(kWidth, kHeight));
  engine::Transform& container = level->LevelContainer->transform();
  // One soldier serves for all stages; SoldierPixels moves him to each end in turn.
  engine::GameObject& soldier = PoolManager::instance()->SpawnUnit(0, nullptr).gameObject();
  const auto& templates = LevelLoadManager::instance()->StageTemplates;
  // Without this check an empty template list would skip the loop and the test would pass having
  // looked at nothing.
  ASSERT_GE(templates.size(), 20u);
  for (const auto& [name, stageTemplate] : templates) {
    SCOPED_TRACE(name);
    while (container.childCount() > 0) world.DestroyImmediate(container.GetChild(0).gameObject());
    // Each stage is placed at the origin of the first slot after the one before it is destroyed,
    // so stages are judged alone and from the same spot.
    engine::GameObject& stage = world.Instantiate(stageTemplate, &container, StageOrigin(0), glm::quat(1, 0, 0, 0));
    Step();  // the labels find their places as the frame is drawn
    ExpectInView(DrawnCorners(stage), "a part of the stage");
    const LevelStageManager& manager = *stage.GetComponent<LevelStageManager>();
    for (const engine::Ref<PathPoint>& point : manager.PathPoints) {
      const Tower* tower = dynamic_cast<const Tower*>(point.Get());
      // Path points that are not towers, and towers without a gate, have no gate label to check.
      if (!tower || !tower->Gate) continue;
      for (const engine::Ref<engine::GameObject>& panel : tower->Gate->GUI->Panels) {
        // Hidden panels are left out, since where they lie does not matter to the player.
        if (panel && panel->activeInHierarchy()) ExpectPanelInView(*panel, point->name() + "'s label");
      }
    }
    // Both ends are measured because perspective draws the soldier at a different size at each of
    // them.
    const std::array<const PathPoint*, 2> ends{manager.StartPoint.Get(), manager.EndPoint.Get()};
    for (const PathPoint* end : ends) {
      EXPECT_GE(SoldierPixels(soldier, end->transform().position()), kLeastSoldierPixels) << end->name();
    }
  }
}

TEST_F(CameraFramingTest, TheYardstickFollowKeepsTheSoldierLowAndThenHoldsTheWholeRowInView) {
  ShowLevel(1);
  StartFromMenu();
  const YardstickController& yardstick = *YardstickController::instance();
  const glm::vec3 row = yardstick.transform().position();
  // A bare object is enough here: the camera only needs something to follow, and the test places
  // it by hand.
  engine::GameObject& runner = world.CreateGameObject("runner");
  CameraManager::instance()->FollowTarget = runner;

  // On the run-up the soldier stays in the lower part of the view, the way ahead above him.
  runner.transform().SetPosition(row - glm::vec3(0, 0, 12));
  // Three seconds of frames let the camera catch up with the jump before anything is measured.
  Step(3 * 60);
  const float runnerY = Pixel(runner.transform().position()).y;
  // Together the two limits keep the runner between 640 and 880 pixels down a 960 pixel window.
  EXPECT_GT(runnerY, kHeight * 2 / 3);
  EXPECT_LT(runnerY, kHeight - 80) << "with room for his label";

  // In the row, the camera stops with the whole row framed, its near end low.
  runner.transform().SetPosition(row + glm::vec3(0, 0, 8));
  Step(3 * 60);
  for (const engine::Ref<YardstickEnemyUnit>& enemy : yardstick.Units) {
    ExpectInView(DrawnCorners(enemy->gameObject()), enemy->gameObject().name());
  }
  // The front enemy must show below pixel 640, which leaves at most 320 pixels of road beneath it.
  EXPECT_GT(Pixel(yardstick.Units.front()->transform().position()).y, kHeight * 2 / 3)
      << "at most a third of the view is road in front of the row";
  for (const engine::Ref<engine::Text>& label : yardstick.MultiplierTexts) {
    ExpectPanelInView(label->gameObject(), "the label " + label->text());
  }
}

TEST_F(CameraFramingTest, TheYardstickRunUpFramesTheSoldierAndTheWholeRowWithAtMostAThirdOfRoadBetween) {
  ShowLevel(1);
  StartFromMenu();
  const YardstickController& yardstick = *YardstickController::instance();
  const engine::Transform& front = yardstick.Units.front()->transform();
  const glm::vec3 start = level->Stages.back()->EndPoint->transform().position();
  // Half a unit short of the front enemy, where the run ends.
  const glm::vec3 touch = front.position() - glm::vec3(0, 0, 0.5f);
  engine::GameObject& runner = PoolManager::instance()->SpawnUnit(0, nullptr).gameObject();
  // The state is set directly, so the run-up can be tested without playing through the level's
  // stages.
  level->State = LevelState::Yardstick;
  CameraManager::instance()->FollowTarget = runner;

  struct Point {
    const char* where;
    float along;  // of the way from the last stage's end to the front enemy
  };
  // Must stay in rising order, because the runner only moves forward between the points.
  constexpr std::array<Point, 3> kRun{{{"at the start of the run", 0}, {"mid-way", 0.5f}, {"at the row", 1}}};
  // The slowest and the fastest army: the faster, the further the camera lags behind the soldier.
  for (const float speed : {6.0f, 15.0f}) {
    // Each speed begins again from the stage's end with a settled camera, so the lag from the
    // previous run does not carry over.
    runner.transform().SetPosition(start);
    Step(3 * 60);
    for (const Point& point : kRun) {
      SCOPED_TRACE(std::string(point.where) + " at " + std::to_string(speed) + " units a second");
      // For along = 0, 0.5 and 1 this gives the start, the middle and the touching point. At 0 the
      // loop below takes no step, so the first check sees the camera at rest.
      const float z = glm::mix(start.z, touch.z, point.along);
      while (runner.transform().position().z < z) {
        // One frame's movement: 0.1 units at speed 6 and 0.25 at speed 15. The runner can pass the
        // target by less than one such step, which still leaves him short of the front enemy.
        // Stepping the world after each move makes the camera trail him as in a real run.
        runner.transform().SetPosition(runner.transform().position() + glm::vec3(0, 0, speed / 60));
        Step();
      }
      const float soldierY = Pixel(runner.transform().position()).y;
      ExpectInView(DrawnCorners(runner), "the soldier");
      // The soldier's feet must be below pixel 480.
      EXPECT_GT(soldierY, kHeight / 2) << "the soldier runs in the lower half";
      for (const engine::Ref<YardstickEnemyUnit>& enemy : yardstick.Units) {
        ExpectInView(DrawnCorners(enemy->gameObject()), enemy->gameObject().name());
      }
      for (const engine::Ref<engine::Text>& label : yardstick.MultiplierTexts) {
        ExpectPanelInView(label->gameObject(), "the label " + label->text());
      }
      // The soldier is nearer and so lower on the screen, which makes the difference the height of
      // road between him and the front enemy; 320 pixels is the most allowed.
      const float road = soldierY - Pixel(front.position()).y;
      EXPECT_LE(road, kHeight / 3) << "of empty road between the soldier at " << soldierY;
    }
  }
}

}  // namespace
}  // namespace tt
