/*
 * Checks the mapping between world points and screen pixels in both directions, and which camera
 * counts as the main one. Each test builds cameras through the fixture, then compares projected
 * points with pixels worked out by hand for a 540 by 960 screen, or sends a pixel out as a ray and
 * projects it back. Pixel y grows downwards from the top edge, and the z of a projected point is
 * its depth along the view, not a distance to the eye.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/string_cast.hpp>
#include <optional>
#include <string>

#include "platform/core/world.h"
#include "platform/glm_assertions.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace engine {
namespace {

using testing::Near;

// 60 degrees up and down the view: tan(30) of the distance reaches the top edge.
const float kTan30 = std::tan(glm::radians(30.0f));

class CameraTest : public ::testing::Test {
 protected:
  // Tags and places the object before adding the camera, so the component finds both set when it
  // is attached. The default tag makes the camera a candidate for main().
  Camera& MakeCamera(glm::vec3 position, glm::quat rotation, std::string tag = Camera::kMainCameraTag) {
    GameObject& object = world_.CreateGameObject("camera");
    object.SetTag(std::move(tag));
    object.transform().SetPositionAndRotation(position, rotation);
    return object.AddComponent<Camera>();
  }

  World world_;
};

TEST_F(CameraTest, WorldToScreenPointMapsToPixelsFromTheTopLeft) {
  struct Case {
    std::string what;
    glm::vec3 world;
    std::optional<glm::vec3> expected;
  };
  // The field of view is vertical, so the sideways reach is scaled by width over height, 0.5625.
  // At depth 10 the top edge is about 5.77 up but the right edge only about 3.25 across.
  const float aspect = 540.0f / 960.0f;
  const Case cases[] = {
      {"straight ahead is the centre", {0, 0, 10}, glm::vec3(270, 480, 10)},
      {"depth is the distance ahead", {0, 0, 3.5f}, glm::vec3(270, 480, 3.5f)},
      {"top edge", {0, 10 * kTan30, 10}, glm::vec3(270, 0, 10)},
      {"bottom edge", {0, -10 * kTan30, 10}, glm::vec3(270, 960, 10)},
      {"+X is the right edge", {10 * kTan30 * aspect, 0, 10}, glm::vec3(540, 480, 10)},
      {"-X is the left edge", {-10 * kTan30 * aspect, 0, 10}, glm::vec3(0, 480, 10)},
      {"beyond the edge still maps", {0, 20 * kTan30, 10}, glm::vec3(270, -480, 10)},
      {"behind", {0, 0, -5}, std::nullopt},
      {"behind and off to the side", {3, 2, -0.1f}, std::nullopt},
      {"level with the camera", {4, 0, 0}, std::nullopt},
  };
  const Camera& camera = MakeCamera({0, 0, 0}, testing::kIdentity);
  for (const Case& c : cases) {
    const std::optional<glm::vec3> actual = camera.WorldToScreenPoint(c.world);
    // An assertion that ends the test here keeps the comparison below from reading an expected
    // value that is empty.
    ASSERT_EQ(actual.has_value(), c.expected.has_value()) << c.what;
    if (actual) {
      EXPECT_TRUE(Near(*actual, *c.expected, 1e-2f)) << c.what;
    }
  }
}

TEST_F(CameraTest, FollowsItsTransformAndTheScreenSize) {
  // Looking straight down from 10 up: world +Z is the top of the picture, +X still the right.
  const Camera& camera = MakeCamera({0, 10, 0}, Euler(90, 0, 0));
  EXPECT_TRUE(Near(*camera.WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-2f));
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, 1})->y, 480);
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0})->x, 270);

  // Resizing after the camera exists shows that the size is read at projection time. Both sides
  // double, so the aspect stays and the same world point still meets the top edge.
  world_.system<Screen>().SetSize({1080, 1920});
  EXPECT_TRUE(Near(*camera.WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-2f));
  EXPECT_TRUE(Near(*camera.WorldToScreenPoint({0, 0, 10 * kTan30}), {540, 0, 10}, 1e-2f));
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndHitsWhatThePixelShows) {
  const glm::quat rotation = Euler(20, -35, 0);
  Camera& camera = MakeCamera({1, 5, -8}, rotation);
  camera.fieldOfView = 50;
  camera.nearClipPlane = 0.5f;
  const glm::vec3 forward = rotation * testing::kForward;

  const Ray centre = camera.ScreenPointToRay({270, 480});
  EXPECT_TRUE(Near(centre.origin, glm::vec3(1, 5, -8) + forward * 0.5f, 1e-4f));
  EXPECT_TRUE(Near(centre.direction, forward, 1e-5f));

  // The last pixel lies left of the screen, where the mapping must still hold.
  for (const glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(100, 700), glm::vec2(-50, 30)}) {
    const Ray ray = camera.ScreenPointToRay(pixel);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    const std::optional<glm::vec3> seen = camera.WorldToScreenPoint(ray.GetPoint(7));
    ASSERT_TRUE(seen);
    // Depth is taken from the result itself: 7 is measured along the ray, which for pixels off the
    // centre is more than the depth along the view.
    EXPECT_TRUE(Near(glm::vec3(*seen), glm::vec3(pixel, seen->z), 1e-2f)) << glm::to_string(pixel);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera({}, testing::kIdentity, "Untagged");
  EXPECT_EQ(Camera::main(), nullptr) << "untagged";

  Camera& first = MakeCamera({}, testing::kIdentity);
  Camera& second = MakeCamera({}, testing::kIdentity);
  EXPECT_EQ(Camera::main(), &first);

  // Candidates queue in the order they were enabled. Switching first off and on turns the queue
  // from first, second into second, first, so disabling second afterwards brings first back to the
  // front.
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &second);
  first.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), &second) << "re-enabled cameras go to the back";

  second.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  world_.DestroyImmediate(first.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
