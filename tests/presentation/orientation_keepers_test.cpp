// BillboardFX and FreeRotateHandle: both hold a world orientation whatever the parents do.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/glm_assertions.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "presentation/billboard_fx.h"
#include "presentation/free_rotate_handle.h"

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;

// Holds a child under a turning parent. Both start out rotated, so a component that simply left
// the child's local rotation alone would fail the tests.
class OrientationKeepersTest : public ::testing::Test {
 protected:
  OrientationKeepersTest() {
    parent.transform().SetRotation(engine::Euler(0, 30, 0));
    child.transform().SetLocalRotation(engine::Euler(0, 0, 20));
  }
  // The parent turns and tilts every frame.
  void StepTurning(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Multiplying on the right turns the parent about its own axes, and the turns add up from
      // frame to frame. Each is applied before the step, so the component has to correct for it
      // within that same frame.
      parent.transform().SetRotation(parent.transform().rotation() * engine::Euler(3, 7, 0));
      world.Step(kFrame);
    }
  }

  engine::World world;
  engine::GameObject& parent = world.CreateGameObject("Carrier");
  engine::GameObject& child = world.CreateGameObject("Held", &parent.transform());
};

TEST_F(OrientationKeepersTest, ABillboardTakesTheMainCamerasRotation) {
  engine::GameObject& eye = world.CreateGameObject("Main Camera");
  // The billboard is handed no camera, so it has to find this one as the main camera.
  eye.SetTag(engine::Camera::kMainCameraTag);
  eye.AddComponent<engine::Camera>();
  eye.transform().SetRotation(engine::Euler(50, 10, 0));
  child.AddComponent<BillboardFX>();
  StepTurning(20);
  EXPECT_TRUE(engine::testing::SameRotation(child.transform().rotation(), engine::Euler(50, 10, 0)));
  eye.transform().SetRotation(engine::Euler(40, -20, 0));
  // A single frame must be enough to take up the camera's new rotation.
  StepTurning(1);
  EXPECT_TRUE(engine::testing::SameRotation(child.transform().rotation(), engine::Euler(40, -20, 0)));
}

TEST_F(OrientationKeepersTest, AFreeRotateHandleKeepsTheWorldRotationItWasActivatedWith) {
  // The parent goes on turning while the child is inactive, so the rotation at activation differs
  // from the one the child had when the component was added.
  child.SetActive(false);
  child.AddComponent<FreeRotateHandle>();
  StepTurning(5);
  const glm::quat whenActivated = child.transform().rotation();
  child.SetActive(true);
  StepTurning(20);
  EXPECT_TRUE(engine::testing::SameRotation(child.transform().rotation(), whenActivated));
}

}  // namespace
}  // namespace tt
