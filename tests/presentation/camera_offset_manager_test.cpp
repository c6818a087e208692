/*
 * Checks that changes to the camera's local pose are collected while a frame updates and applied
 * together after the LateUpdates. A helper component on the same object asks for changes in Update
 * and records the pose it sees in LateUpdate, which exposes the order of the steps. The tests also
 * cover absolute changes, the immediate reset to the rest pose, and a time scale of 0.
 */
#include "presentation/camera_offset_manager.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/glm_assertions.h"

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;
const glm::vec3 kRest(0, 2, -3);

// Asks for its changes in Update and notes where the camera stood in its LateUpdate.
class Requester : public engine::Component {
 public:
  CameraOffsetManager* offsets = nullptr;
  glm::vec3 moveBy{0.0f};
  glm::vec3 turnBy{0.0f};
  glm::vec3 seenInLateUpdate{0.0f};

  void Update() override {
    // Asking twice tells adding up from overwriting: two moves of 0.1 must shift the camera by
    // 0.2.
    offsets->ChangePositionBy(moveBy);
    offsets->ChangePositionBy(moveBy);
    offsets->ChangeRotationBy(turnBy);
  }
  void LateUpdate() override { seenInLateUpdate = transform().localPosition(); }
};

class CameraOffsetManagerTest : public ::testing::Test {
 protected:
  CameraOffsetManagerTest() {
    // The pose is set before the manager is added and started, since this is the one that a reset
    // has to bring back.
    eye.transform().SetLocalPosition(kRest);
    eye.transform().SetLocalRotation(engine::Euler(50, 0, 0));
    offsets = &eye.AddComponent<CameraOffsetManager>();
    requester = &eye.AddComponent<Requester>();
    requester->offsets = offsets;
    world.Step(kFrame);  // both started
  }

  engine::World world;
  engine::GameObject& holder = world.CreateGameObject("CameraHolder");
  engine::GameObject& eye = world.CreateGameObject("Main Camera", &holder.transform());
  CameraOffsetManager* offsets = nullptr;
  Requester* requester = nullptr;
};

TEST_F(CameraOffsetManagerTest, AppliesEveryChangeOfTheFrameAfterTheLateUpdatesAndResetsToRest) {
  requester->moveBy = {0.1f, 0, 0};
  requester->turnBy = {0, 5, 0};
  world.Step(kFrame);
  EXPECT_TRUE(engine::testing::Near(requester->seenInLateUpdate, kRest, 1e-6f)) << "not yet during the updates";
  EXPECT_TRUE(engine::testing::Near(eye.transform().localPosition(), kRest + glm::vec3(0.2f, 0, 0), 1e-5f));
  EXPECT_TRUE(engine::testing::SameRotation(eye.transform().localRotation(), engine::Euler(50, 5, 0)));

  // The requester asks again in every Update, so its amounts must be zeroed or they would mix with
  // the absolute changes below.
  requester->moveBy = requester->turnBy = glm::vec3(0);
  // These two take a whole local pose, not a difference. The earlier 0.2 along x and the 5 degree
  // turn are replaced, not added to.
  offsets->ChangePosition(kRest + glm::vec3(0, 1, 0));
  offsets->ChangeRotation({50, 0, 10});
  world.Step(kFrame);
  EXPECT_TRUE(engine::testing::Near(eye.transform().localPosition(), kRest + glm::vec3(0, 1, 0), 1e-5f));
  EXPECT_TRUE(engine::testing::SameRotation(eye.transform().localRotation(), engine::Euler(50, 0, 10)));

  // No step runs between the reset and the checks, unlike the requested changes, which wait for
  // the end of the frame.
  offsets->ResetPosition();
  EXPECT_EQ(eye.transform().localPosition(), kRest) << "at once";
  EXPECT_TRUE(engine::testing::SameRotation(eye.transform().localRotation(), engine::Euler(50, 0, 0)));
}

TEST_F(CameraOffsetManagerTest, WhileTheGameIsFrozenNothingMovesAndWhatWasAskedForIsDropped) {
  offsets->ChangePositionBy({0, 0.3f, 0});
  world.Step(kFrame);
  const glm::vec3 shown = eye.transform().localPosition();
  world.time().SetTimeScale(0);
  requester->moveBy = {0.1f, 0, 0};
  requester->turnBy = {10, 0, 0};
  // If these requests were kept, the 30 frames would pile up to 30 * 2 * 0.1 = 6 units and 300
  // degrees, and the camera would jump once the clock runs again.
  for (int frame = 0; frame < 30; ++frame) world.Step(kFrame);
  EXPECT_EQ(eye.transform().localPosition(), shown);
  world.time().SetTimeScale(1);
  requester->moveBy = requester->turnBy = glm::vec3(0);
  world.Step(kFrame);
  // The 0.3 applied before the freeze is still there: an applied change lasts without being asked
  // for again.
  EXPECT_EQ(eye.transform().localPosition(), shown) << "the frozen frames' requests are gone";
  EXPECT_TRUE(engine::testing::SameRotation(eye.transform().localRotation(), engine::Euler(50, 0, 0)));
}

}  // namespace
}  // namespace tt
