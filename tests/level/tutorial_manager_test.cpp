/*
 * Checks when the tutorial hints L0P0 to L0P3 are visible in the main scene and how the first
 * one's hand moves. The tests set the level's State themselves and step a frame so that the hints
 * can follow, instead of waiting for an army to walk a route.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/main_scene_fixture.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/tutorial_manager.h"
#include "platform/core/transform.h"
#include "units/enemy_group_point.h"

namespace tt {
namespace {

class TutorialManagerTest : public test::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    tutorial = TutorialManager::instance();
    // The tests use this pointer unchecked, so a missing instance has to stop them here.
    ASSERT_TRUE(tutorial);
  }
  bool Shown(const engine::Ref<engine::GameObject>& hint) const { return hint->activeInHierarchy(); }
  bool AnyShown() const { return Shown(tutorial->L0P0) || Shown(tutorial->L0P1) || Shown(tutorial->L0P2) || Shown(tutorial->L0P3); }
  // The army sets off, or has arrived and waits for the next route.
  void Move() {
    level->State = LevelState::MovingOnPath;
    Step();
  }
  void Wait() {
    level->State = LevelState::WaitingForPath;
    Step();
  }

  TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialManagerTest, TheFirstLevelShowsEachStagesHintWhileItWaitsForARoute) {
  EXPECT_FALSE(AnyShown()) << "behind the menu";
  StartFromMenu();
  EXPECT_TRUE(Shown(tutorial->L0P0));
  Move();
  EXPECT_FALSE(Shown(tutorial->L0P0));
  Wait();
  EXPECT_TRUE(Shown(tutorial->L0P0)) << "back on the same stage";

  // The army walks on to a second stage and waits there.
  Move();
  // Renumbering the current stage in place stands for arriving at a second one.
  level->CurrentStage().StageIndex = 1;
  level->State = LevelState::StageChange;
  Step();
  EXPECT_FALSE(AnyShown());
  Wait();
  // Stage index 1 brings up L0P2: the number after P is not the stage index.
  EXPECT_TRUE(Shown(tutorial->L0P2));
  EXPECT_FALSE(Shown(tutorial->L0P0));
  Move();
  EXPECT_FALSE(Shown(tutorial->L0P2));
  Wait();

  game->OnLevelLose();
  Step(2);
  EXPECT_FALSE(AnyShown()) << "the level is over";
}

TEST_F(TutorialManagerTest, TheHandGoesFromTheStartToTheEnemiesOverAndOver) {
  StartFromMenu();
  const engine::Transform& hand = tutorial->L0P0->transform().GetChild(0);
  const LevelStageManager& stage = level->CurrentStage();
  const glm::vec3 start = stage.StartPoint->transform().position();
  const glm::vec3 end = stage.EndPoint->transform().position();
  float nearestToStart = 1e9f;
  float nearestToEnd = 1e9f;
  // Four seconds at 60 frames each must be enough for the hand to reach both ends. Distances use x
  // and z only, so the height it floats at does not matter.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    const glm::vec3 at = hand.position();
    nearestToStart = std::min(nearestToStart, glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)));
    nearestToEnd = std::min(nearestToEnd, glm::distance(glm::vec2(at.x, at.z), glm::vec2(end.x, end.z)));
    Step();
  }
  EXPECT_LT(nearestToStart, 0.01f);
  EXPECT_LT(nearestToEnd, 0.01f);
}

TEST_F(TutorialManagerTest, LaterLevelsShowNoHint) {
  ShowLevel(1);
  StartFromMenu();
  // The second round checks that waiting again after a move brings up no hint either.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(AnyShown());
    Move();
    EXPECT_FALSE(AnyShown());
    Wait();
  }
}

}  // namespace
}  // namespace tt
