/*
 * Checks two parts of the interface used during play: a control that doubles the game's time scale
 * while it is held, and a label that stays over a point of the world. GameplayMenuPanelTest
 * supplies the helpers that build rectangles and find the pixel to press. WorldToUIPanelTest
 * derives from it and runs its test once for each row of window size and offsets, comparing the
 * label's pixels with the camera's own projection.
 */
#include "ui/gameplay_menu_panel.h"

#include <gtest/gtest.h>

#include <optional>

#include <glm/common.hpp>
#include <ostream>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/tween/case_name.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/panel_fixture.h"
#include "ui/press_release_events.h"
#include "ui/world_to_ui_panel.h"

namespace tt {
namespace {

class GameplayMenuPanelTest : public test::PanelTest {
 protected:
  // The layout is given as lower anchor, upper anchor, pivot, position and size. It is relative to
  // parent, so parents have to be built first.
  engine::RectTransform& Rect(const char* name, engine::Transform& parent, const engine::RectLayout& layout) {
    engine::RectTransform& rect = world.CreateGameObject(name, &parent).AddComponent<engine::RectTransform>();
    rect.SetLayout(layout);
    return rect;
  }
  // Corners 0 and 2 lie opposite each other, so their mean is the middle. A rectangle without
  // corners gives (-1, -1), a point outside the window.
  static glm::vec2 Centre(const engine::RectTransform& rect) {
    const auto corners = rect.PixelCorners();
    return corners ? ((*corners)[0] + (*corners)[2]) * 0.5f : glm::vec2(-1);
  }
};

TEST_F(GameplayMenuPanelTest, HoldingTheSpeedUpControlDoublesTheGameSpeedUntilItIsReleased) {
  engine::RectTransform& control = Rect("SpeedUpButton", gui.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
  control.gameObject().AddComponent<engine::Image>();
  PressReleaseEvents& hold = control.gameObject().AddComponent<PressReleaseEvents>();
  engine::GameObject& object = world.CreateGameObject("Gameplay");
  // Kept inactive until SpeedUpButton is set, so the panel does not become active without its
  // control.
  object.SetActive(false);
  object.AddComponent<GameplayMenuPanel>().SpeedUpButton = hold;
  object.SetActive(true);

  script.Press(NextFrame(), Centre(control));
  Step(2);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 2.0f);
  // Ten more held frames show that the speed is set to 2 and not doubled again on each frame.
  Step(10);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 2.0f) << "held";
  script.Release(NextFrame());
  Step(2);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}

// worldOffset is added to the followed point before the projection, offset to the pixel after it.
struct FollowCase {
  const char* name;
  glm::ivec2 screen;
  glm::vec2 offset;  // window pixels, y up
  glm::vec3 worldOffset{0};
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// bytes.
void PrintTo(const FollowCase& row, std::ostream* out) { *out << row.name; }

class WorldToUIPanelTest : public GameplayMenuPanelTest, public ::testing::WithParamInterface<FollowCase> {};

// The label's parent covers only part of the window, as a screen inside a notch's safe area does.
TEST_P(WorldToUIPanelTest, TheLabelSitsOnTheFollowedPointsPixelAndStaysWhenItIsGone) {
  const FollowCase& row = GetParam();
  world.system<engine::Screen>().SetSize(row.screen);
  engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 8, -12});
  cameraObject.transform().LookAt({0, 0, 4});
  const engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  engine::GameObject& army = world.CreateGameObject("PlayerArmyPos");
  army.transform().SetPosition({1.5f, 0, 3});

  // Spans 5% to 90% of the height, so its middle lies at 47.5% and not at 50%. A label placed as
  // if its parent filled the window would miss the point.
  engine::RectTransform& area = Rect("SafeArea", gui.transform(), {{0, 0.05f}, {1, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  engine::RectTransform& follower = Rect("PlayerPowerPanel", area.transform(), engine::kStretchLayout);
  engine::RectTransform& badge = Rect("UiPanel", follower.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {200, 100}});
  WorldToUIPanel& label = follower.gameObject().AddComponent<WorldToUIPanel>();
  label.UiPanel = badge;
  label.Offset = row.offset;
  label.WorldOffset = row.worldOffset;
  label.Show(true, engine::Ref<engine::GameObject>(army));
  Step();

  const glm::vec3 point = *camera.WorldToScreenPoint(army.transform().position() + row.worldOffset);
  const auto corners = badge.PixelCorners();
  ASSERT_TRUE(corners);
  // Both start beyond any pixel of the window, so the first corner replaces them.
  glm::vec2 low(1e9f), high(-1e9f);
  for (const glm::vec2 corner : *corners) low = glm::min(low, corner), high = glm::max(high, corner);
  // The pivot is the middle of the lower edge (window pixels grow downwards).
  EXPECT_NEAR((low.x + high.x) * 0.5f, point.x + row.offset.x, 0.5f);
  // high.y is the lower edge because pixels grow downwards, and the offset is subtracted because
  // it counts upwards: an offset of 30 puts the edge 30 pixels above the point.
  EXPECT_NEAR(high.y, point.y - row.offset.y, 0.5f);

  const glm::vec2 before = badge.anchoredPosition();
  world.DestroyImmediate(army);
  // The view changes after the army is gone, so a label that still followed the last known
  // position would move.
  cameraObject.transform().SetPosition({3, 8, -12});
  Step();
  EXPECT_EQ(badge.anchoredPosition(), before) << "a followed object that is gone leaves the label where it was";
  EXPECT_TRUE(badge.gameObject().activeSelf());

  label.Show(false, {});
  EXPECT_FALSE(badge.gameObject().activeSelf());
}

// The rows cover portrait and landscape windows. The last one lifts the point by 2.5 and brings it
// 1 nearer to the camera, which stands at z -12.
INSTANTIATE_TEST_SUITE_P(Screens, WorldToUIPanelTest,
                         ::testing::Values(FollowCase{"Reference", {1080, 1920}, {0, 0}},
                                           FollowCase{"SmallPhoneWithOffset", {540, 960}, {10, 30}},
                                           FollowCase{"Landscape", {800, 600}, {-20, 0}},
                                           FollowCase{"OverTheHeadsInFront", {540, 960}, {0, 10}, {0, 2.5f, -1}}),
                         engine::testing::CaseName());

}  // namespace
}  // namespace tt
