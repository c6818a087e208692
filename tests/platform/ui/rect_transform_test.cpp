/*
 * Checks where a rectangle lands on the window, and which pixels hit it, given its layout and its
 * parents. The layout tests compare pixel corners with hand-worked positions inside a 400 x 200
 * parent. The hit tests put an image under a turned and scaled parent and ask both the rectangle
 * and the event system about a pixel. No frame is stepped, so the answers must come from the
 * transforms as they stand.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/tween/case_name.h"
#include "ui_fixture.h"

namespace engine {
namespace {

struct LayoutCase {
  const char* name;
  RectLayout layout;
  glm::vec2 topLeft;  // window pixels, inside a 400 x 200 parent centred on the window
  glm::vec2 bottomRight;
};

void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }

class Layouts : public testing::UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, PlaceTheRectangleByAnchorsPivotAndSize) {
  // The parent spans pixels x 340..740 and y 860..1060.
  RectTransform& parent = Element("parent", {0, 0}, {400, 200});
  // The zero position and size do not matter, as SetLayout brings its own.
  RectTransform& child = Element("child", {0, 0}, {0, 0}, &parent.transform());
  child.SetLayout(GetParam().layout);

  const auto corners = child.PixelCorners();
  // The corners come as an optional value, so this must stop the test before they are
  // dereferenced.
  ASSERT_TRUE(corners);
  EXPECT_NEAR(glm::distance((*corners)[0], GetParam().topLeft), 0, 1e-3f);
  EXPECT_NEAR(glm::distance((*corners)[2], GetParam().bottomRight), 0, 1e-3f);
}

// The five parts of a layout act as lower anchor, upper anchor, pivot, position and size, with y
// pointing up. StretchedWithInset: the anchors span the parent's 400 x 200, the size adds (-20,
// -40), and the remaining 380 x 160 is centred, giving x 350..730 and y 880..1040. BottomStrip:
// the bottom edge is 5 above 1060, at 1055, and the top is 40 higher, at 1015.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, Layouts,
    ::testing::Values(
        LayoutCase{"Centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}}, {500, 915}, {600, 965}},
        LayoutCase{"StretchedWithInset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {350, 880}, {730, 1040}},
        LayoutCase{"TopRightCorner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}}, {680, 870}, {730, 900}},
        LayoutCase{"BottomStrip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}}, {340, 1015}, {740, 1055}}),
    testing::CaseName());

struct HitCase {
  const char* name;
  glm::vec2 pixel;
  bool inside;
};

void PrintTo(const HitCase& row, std::ostream* out) { *out << row.name; }

// A 100 x 50 child at (50, 0) in a parent at (100, 200), turned 90 degrees counter-clockwise
// and scaled by 2: in canvas units the child covers x 50..150, y 200..400, which is pixels
// x 590..690, y 560..760.
class RotatedHits : public testing::UiTest, public ::testing::WithParamInterface<HitCase> {
 protected:
  RotatedHits() {
    RectTransform& parent = Element("parent", {100, 200}, {10, 10});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    target = &Panel("child", {50, 0}, {100, 50}, &parent.transform());
  }

  // Set in the constructor body, since the parent has to exist before the child can be made under
  // it.
  Image* target = nullptr;
};

TEST_P(RotatedHits, HitTheRectangleAsDrawnThroughTurnedAndScaledParents) {
  const HitCase& row = GetParam();
  RectTransform& rect = *target->GetComponent<RectTransform>();
  EXPECT_EQ(rect.ContainsPixel(row.pixel), row.inside);
  // Nothing else lies under these pixels, so a miss must give null and not some other object.
  EXPECT_EQ(events.Raycast(row.pixel), row.inside ? &target->gameObject() : nullptr);
}

// The near-corner pixels lie 2 inside the edges and the outside ones 5 beyond them. The last two
// rows catch a turn that is ignored or reversed: unturned, the child would be centred on canvas
// (200, 200) and cover pixel (800, 760); turned clockwise, it would be centred on pixel (640,
// 860).
INSTANTIATE_TEST_SUITE_P(RectTransform, RotatedHits,
                         ::testing::Values(HitCase{"Centre", {640, 660}, true},
                                           HitCase{"NearTopLeftCorner", {592, 562}, true},
                                           HitCase{"NearBottomRightCorner", {688, 758}, true},
                                           HitCase{"LeftOfIt", {585, 660}, false},
                                           HitCase{"AboveIt", {640, 555}, false},
                                           HitCase{"RightOfIt", {695, 660}, false},
                                           HitCase{"BelowIt", {640, 765}, false},
                                           HitCase{"WhereItWouldBeUnturned", {800, 760}, false},
                                           HitCase{"WhereItWouldBeTurnedClockwise", {640, 860}, false}),
                         testing::CaseName());

// Run without a parameter, so GetParam must not be used in this test.
TEST_F(RotatedHits, CornersComeInDrawingOrderThroughTheTurn) {
  const auto corners = target->GetComponent<RectTransform>()->PixelCorners();
  ASSERT_TRUE(corners);
  // The child's own top-left (x 0, y 25 from the parent) turns to canvas (50, 200).
  EXPECT_NEAR(glm::distance((*corners)[0], Pixel({50, 200})), 0, 1e-3f);
  // The child's top-right is (100, 25) from the parent: scaled to (200, 50), turned to (-50, 200),
  // moved by (100, 200) to (50, 400).
  EXPECT_NEAR(glm::distance((*corners)[1], Pixel({50, 400})), 0, 1e-3f);
  EXPECT_NEAR(glm::distance((*corners)[2], Pixel({150, 400})), 0, 1e-3f);
}

}  // namespace
}  // namespace engine
