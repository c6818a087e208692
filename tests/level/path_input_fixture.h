#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "content/main_scene_fixture.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/tower.h"
#include "level/tower_input_drag_and_hold.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "units/enemy_group_point.h"

namespace tt::test {

// The real first level in play (start, a tower, the enemies, and a shortcut from the start to
// the enemies), with a scripted finger that touches world points through the game camera. Each
// touch takes one frame.
class PathInputTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    StartFromMenu();
    FindPoints();
    input = world.FindObjectOfType<TowerInputDragAndHold>();
    ASSERT_TRUE(input);
  }
  // The points of the stage in play.
  void FindPoints() {
    tower = nullptr;
    LevelStageManager& stage = level->CurrentStage();
    start = stage.StartPoint.Get();
    enemies = stage.EndPoint.Get();
    for (const engine::Ref<PathPoint>& point : stage.PathPoints)
      if (dynamic_cast<Tower*>(point.Get())) tower = point.Get();
    ASSERT_TRUE(tower);
  }

  static glm::vec2 Pixel(glm::vec3 point) {
    const std::optional<glm::vec3> screen = engine::Camera::main()->WorldToScreenPoint(point);
    EXPECT_TRUE(screen);
    return glm::vec2(screen.value_or(glm::vec3(0)));
  }
  static glm::vec3 At(const PathPoint& point) { return point.transform().position(); }
  // Open ground beside a point, clear of every point's touch area.
  static glm::vec3 Beside(const PathPoint& point) { return At(point) + glm::vec3(2.8f, 0, 0); }

  std::int64_t NextFrame() const { return world.time().frameCount() + 1; }
  void Press(glm::vec3 point) {
    script.Press(NextFrame(), Pixel(point));
    Step();
  }
  void Drag(glm::vec3 point) {
    script.MoveTo(NextFrame(), Pixel(point));
    Step();
  }
  void Lift() {
    script.Release(NextFrame());
    Step();
  }

  const std::vector<glm::vec3>& Line() const { return input->lineRenderer->points; }
  static bool Selected(const PathPoint& point) { return point.SelectedIndicator->activeSelf(); }

  engine::ScriptedInput& script = world.system<engine::Input>().AddSource<engine::ScriptedInput>();
  TowerInputDragAndHold* input = nullptr;
  PathPoint* start = nullptr;
  PathPoint* tower = nullptr;
  PathPoint* enemies = nullptr;
};

}  // namespace tt::test
