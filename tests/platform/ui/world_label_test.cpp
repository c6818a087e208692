#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/world_label.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A stand-in camera: x and y in world units are pixels from the window's top-left, times
// 10; points behind it (z < 0) have no pixel.
std::optional<glm::vec2> Project(glm::vec3 point) {
  if (point.z < 0) return std::nullopt;
  return glm::vec2(point.x, point.y) * 10.0f;
}

class WorldLabelTest : public testing::UiTest {
 protected:
  WorldLabelTest() {
    // Inside a moved and scaled parent with off-centre anchors, so that placing the label
    // has to go through its parent.
    parent.SetAnchoredPosition({-100, 50});
    parent.transform().SetLocalScale({2, 2, 1});
    RectTransform& rect = *labelImage.GetComponent<RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0.5f, 0});
    label.SetProjector(&Project);
  }

  glm::vec2 PivotPixel() {
    const auto corners = labelImage.GetComponent<RectTransform>()->PixelCorners();
    return ((*corners)[2] + (*corners)[3]) * 0.5f;  // the middle of the bottom edge
  }

  RectTransform& parent = Element("parent", {0, 0}, {300, 300});
  Image& labelImage = Panel("label", {0, 0}, {40, 20}, &parent.transform());
  WorldLabel& label = labelImage.gameObject().AddComponent<WorldLabel>();
  GameObject& soldier = world.CreateGameObject("soldier");
};

TEST_F(WorldLabelTest, PutsThePivotOnTheProjectedPointEveryFrame) {
  label.Follow(soldier, {0, 2, 0});
  soldier.transform().SetPosition({30, 40, 5});
  Frames(1);
  EXPECT_TRUE(label.onScreen());
  EXPECT_NEAR(glm::distance(PivotPixel(), glm::vec2(300, 420)), 0, 1e-3f);

  soldier.transform().SetPosition({50, 60, 5});
  Frames(1);
  EXPECT_NEAR(glm::distance(PivotPixel(), glm::vec2(500, 620)), 0, 1e-3f);
  EXPECT_EQ(events.Raycast(PivotPixel() + glm::vec2(0, -5)), &labelImage.gameObject());
}

TEST_F(WorldLabelTest, IsHiddenBehindTheCameraAndOnceItsObjectIsGone) {
  label.SetWorldPoint({30, 40, -1});
  Frames(1);
  EXPECT_FALSE(label.onScreen());
  EXPECT_TRUE(ui.drawList().quads.empty());

  label.SetWorldPoint({30, 40, 1});
  Frames(1);
  EXPECT_EQ(ui.drawList().quads.size(), 1u);

  label.Follow(soldier);
  world.DestroyImmediate(soldier);
  Frames(1);
  EXPECT_FALSE(label.onScreen());
  EXPECT_TRUE(ui.drawList().quads.empty());
  EXPECT_EQ(events.Raycast(PivotPixel() + glm::vec2(0, -5)), nullptr);
}

// The stand-in camera's pixels per world unit: 100 at a depth of 1, fewer further away.
std::optional<float> PixelsPerUnit(glm::vec3 point) { return 100.0f / point.z; }

TEST_F(WorldLabelTest, KeepsItsSizeInTheWorldUpToItsLargestScaleAndStaysInTheWindowWhenAsked) {
  // The label is 40 x 20 units; one unit is 0.01 world units, so 0.4 x 0.2 in the world.
  struct Case {
    glm::vec3 point;
    bool keepInWindow;
    float width;      // pixels
    glm::vec2 pivot;  // pixels
  };
  const Case cases[] = {
      {{30, 40, 1}, false, 40, {300, 400}},
      {{30, 40, 4}, false, 10, {300, 400}},
      {{30, 40, 10}, false, 8, {300, 400}},      // far off: at the smallest scale, 0.1
      {{30, 40, 0.1f}, false, 120, {300, 400}},  // up close: at the largest scale, 1.5
      {{0.5f, 40, 1}, false, 40, {5, 400}},
      {{0.5f, 40, 1}, true, 40, {20, 400}},      // half its width in from the left edge
      {{107.5f, 0.5f, 1}, true, 40, {1060, 5}},   // in from the right, sideways only
      {{-1, 40, 1}, true, 40, {-10, 400}},        // its point off the window: off with it
      {{30, -2, 1}, true, 40, {300, -20}},
  };
  label.KeepWorldSize(&PixelsPerUnit, 0.01f, 0.1f, 1.5f);
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.point.x << ", " << test.point.y << ", " << test.point.z);
    label.SetKeepInWindow(test.keepInWindow);
    label.SetWorldPoint(test.point);
    Frames(1);
    ASSERT_TRUE(label.onScreen());
    const auto corners = labelImage.GetComponent<RectTransform>()->PixelCorners();
    EXPECT_NEAR((*corners)[2].x - (*corners)[0].x, test.width, 1e-3f);
    EXPECT_NEAR(glm::distance(PivotPixel(), test.pivot), 0, 1e-3f);
  }
}

TEST_F(WorldLabelTest, WhenAskedIsHiddenWhileItsPointIsOutsideTheWindow) {
  label.SetHideOffWindow(true);
  const std::pair<glm::vec3, bool> cases[] = {
      {{30, 40, 1}, true},
      {{0, 0, 1}, true},          // on the corner
      {{30, -0.5f, 1}, false},    // just above the top: its bottom half would reach in
      {{-1, 40, 1}, false},
      {{30, 200, 1}, false},      // below the bottom
  };
  for (const auto& [point, shown] : cases) {
    SCOPED_TRACE(::testing::Message() << point.x << ", " << point.y);
    label.SetWorldPoint(point);
    Frames(1);
    EXPECT_EQ(label.onScreen(), shown);
    EXPECT_EQ(ui.drawList().quads.size(), shown ? 1u : 0u);
  }
}

}  // namespace
}  // namespace engine
