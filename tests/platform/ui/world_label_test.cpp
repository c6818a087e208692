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

}  // namespace
}  // namespace engine
