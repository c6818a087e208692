/*
 * Checks how the camera holder moves through a level in the main scene: gliding forward by a
 * stage, following a target and snapping back to where it began. The tests drive the real game
 * states, because the state change decides whether the holder returns: a new start or the menu
 * resets it, a revive doesn't.
 */
#include "presentation/camera_manager.h"

#include <gtest/gtest.h>

#include "content/main_scene_fixture.h"
#include "platform/core/transform.h"

namespace tt {
namespace {

class CameraManagerTest : public test::MainSceneTest {
 protected:
  engine::Transform& Holder() const { return CameraManager::instance()->CameraHolder->transform(); }
};

TEST_F(CameraManagerTest, GlidesAStageForwardAndSnapsBackForTheNextLevelButNotForARevive) {
  const glm::vec3 start = Holder().position();
  StartFromMenu();
  CameraManager::instance()->MoveForward(25);
  // After 60 frames the glide must be under way but not finished, which rules out a jump. The 70
  // frames that follow are enough to complete it.
  Step(60);
  EXPECT_GT(Holder().position().z, start.z);
  EXPECT_LT(Holder().position().z, start.z + 25);
  Step(70);
  EXPECT_NEAR(Holder().position().z, start.z + 25, 1e-3f);

  game->OnLevelLose();
  game->Revive();
  Step(3);
  EXPECT_NEAR(Holder().position().z, start.z + 25, 1e-3f) << "a revive replays the stage where it was lost";
  game->GoToMenu();
  Step(2);
  EXPECT_EQ(Holder().position(), start);
}

TEST_F(CameraManagerTest, AFreshStartOfTheLevelSnapsBackAndFollowsNothing) {
  const glm::vec3 start = Holder().position();
  StartFromMenu();
  engine::GameObject& target = world.CreateGameObject("target");
  target.transform().SetPosition(glm::vec3(3, 0, 20));
  CameraManager::instance()->FollowTarget = target;
  Step(30);
  // Makes sure the holder has really left its start, as the check after the restart would
  // otherwise prove nothing.
  ASSERT_NE(Holder().position(), start);
  game->RestartLevel();
  // Waiting for PreGameplay first ensures that the Gameplay seen next belongs to the new run and
  // not to the one being left.
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::PreGameplay; }, 3));
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 3));
  EXPECT_EQ(Holder().position(), start);
  EXPECT_FALSE(CameraManager::instance()->FollowTarget);
}

TEST_F(CameraManagerTest, FollowsItsTargetOnTheGroundAndStopsWhenItGoes) {
  StartFromMenu();
  const glm::vec3 start = Holder().position();
  engine::GameObject& target = world.CreateGameObject("target");
  target.transform().SetPosition(glm::vec3(2, 5, 10));
  CameraManager::instance()->FollowTarget = target;
  Step(5 * 60);
  EXPECT_NEAR(Holder().position().x, start.x + 2, 1e-2f);
  EXPECT_NEAR(Holder().position().y, start.y, 1e-3f) << "only the ground position is followed";
  EXPECT_NEAR(Holder().position().z, start.z + 10, 1e-2f);
  target.SetActive(false);
  const glm::vec3 stopped = Holder().position();
  // The target still exists and moves on while inactive, so a holder that kept reading its
  // position would be caught here.
  target.transform().SetPosition(glm::vec3(-5, 0, 0));
  Step(30);
  EXPECT_EQ(Holder().position(), stopped);
}

}  // namespace
}  // namespace tt
