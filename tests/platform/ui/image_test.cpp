/*
 * Checks the quads an image puts in the draw list when it is partly filled along a line, partly
 * filled round its centre, or cut into pieces that keep their corner size. The tests set
 * properties on one shared image, step a frame through Quads() and compare corners in window
 * pixels and texture coordinates in sprite pixels. Corner 0 of an upright quad is its top-left and
 * corner 2 its bottom-right. The radial and sliced tests are driven by tables of rows.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/tween/case_name.h"
#include "platform/ui/sprite_shapes.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Positive for corners that go clockwise on screen (window y points down).
float SignedArea(const UiQuad& quad) {
  // Shoelace sum over the four edges, the last one closing back to corner 0. For (0,0), (1,0),
  // (1,1), (0,1) the terms are 0, 1, 1, 0, which gives an area of 1.
  float twice = 0;
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec2 a = quad.corners[i];
    const glm::vec2 b = quad.corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// A 200 x 200 image centred on pixel (540, 540): pixels 440..640 both ways.
class ImageTest : public testing::UiTest {
 protected:
  Image& image = Panel("image", {0, 420}, {200, 200});

  // Steps a frame on every call, so changes made to the image beforehand are in the result. It
  // refers to the live draw list: take it once when several quads of the same frame are compared.
  const std::vector<UiQuad>& Quads() {
    Frames(1);
    return ui.drawList().quads;
  }
  // Atlas pixels of a quad corner's texture coordinate, from the sprite's top-left.
  glm::vec2 SpritePixel(glm::vec2 uv) {
    const AtlasRect& region = ui.sprites().Get(image.sprite()).rect;
    return uv * glm::vec2(ui.atlas().width, ui.atlas().height) - glm::vec2(region.x, region.y);
  }
};

TEST_F(ImageTest, AHorizontalFillShowsTheStripFromItsOrigin) {
  image.SetSprite(UiSprite::Circle);
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillAmount(0.25f);
  ASSERT_EQ(Quads().size(), 1u);
  // A quarter of the 200 pixel width is 50, so the strip runs from x 440 to 490 at full height.
  // The texture is cut by the same share, not squeezed into the strip.
  EXPECT_EQ(Quads()[0].corners[0], glm::vec2(440, 440));
  EXPECT_EQ(Quads()[0].corners[2], glm::vec2(490, 640));
  EXPECT_NEAR(SpritePixel(Quads()[0].uvs[2]).x, kSpritePixels * 0.25f, 1e-3f);

  image.SetFillOrigin(FillOrigin::Right);
  ASSERT_EQ(Quads().size(), 1u);
  // From the right the 50 pixels end at x 640, so the strip starts at 590 and three quarters of
  // the way into the sprite.
  EXPECT_EQ(Quads()[0].corners[0], glm::vec2(590, 440));
  EXPECT_NEAR(SpritePixel(Quads()[0].uvs[0]).x, kSpritePixels * 0.75f, 1e-3f);

  image.SetFillAmount(0);
  EXPECT_TRUE(Quads().empty());
}

struct RadialCase {
  const char* name;
  FillOrigin origin;
  bool clockwise;
  float amount;
  // One quad for each quarter turn begun: 0.375 of a turn is one and a half quarters, so 2.
  size_t quads;
  glm::vec2 sweepEnd;  // window pixels
};

void PrintTo(const RadialCase& row, std::ostream* out) { *out << row.name; }

// Takes only the parameter interface, because ImageTest already derives from the Test class that
// TestWithParam would bring in a second time.
class RadialFills : public ImageTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFills, SweepFromTheOriginAndCoverTheirShareOfTheTurn) {
  const RadialCase& row = GetParam();
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(row.origin);
  image.SetFillClockwise(row.clockwise);
  image.SetFillAmount(row.amount);
  const std::vector<UiQuad>& quads = Quads();

  ASSERT_EQ(quads.size(), row.quads);
  float area = 0;
  for (const UiQuad& quad : quads) {
    EXPECT_GE(SignedArea(quad), 0);
    area += SignedArea(quad);
  }
  // Each eighth of the turn covers an eighth of a square.
  if (std::fmod(row.amount * 8, 1.0f) == 0) {
    // Within an eighth the area does not grow evenly with the angle: at 0.3 the quads cover 10000
    // + 100 * 32.492 / 2, about 11625 pixels and not 12000, so that row is skipped.
    EXPECT_NEAR(area, 200 * 200 * row.amount, 0.5f);
  }
  if (row.quads > 0) {
    const UiQuad& last = quads.back();
    // The centre and the sweep's end swap places with the direction, which keeps the corners
    // clockwise on screen and the signed area from going negative both ways round.
    const glm::vec2 end = row.clockwise ? last.corners[3] : last.corners[0];
    EXPECT_NEAR(glm::distance(end, row.sweepEnd), 0, 1e-2f);
    const glm::vec2 centre = row.clockwise ? last.corners[0] : last.corners[3];
    EXPECT_EQ(centre, glm::vec2(540, 540));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Image, RadialFills,
    ::testing::Values(RadialCase{"Empty", FillOrigin::Top, true, 0, 0, {}},
                      RadialCase{"EighthFromTop", FillOrigin::Top, true, 0.125f, 1, {640, 440}},
                      RadialCase{"QuarterFromTop", FillOrigin::Top, true, 0.25f, 1, {640, 540}},
                      RadialCase{"ThreeEighthsFromTop", FillOrigin::Top, true, 0.375f, 2, {640, 640}},
                      // 108 degrees: 18 past the right edge's middle, down by tan 18 of the half side.
                      RadialCase{"PartWayFromTop", FillOrigin::Top, true, 0.3f, 2, {640, 540 + 100 * 0.32492f}},
                      RadialCase{"HalfFromBottom", FillOrigin::Bottom, true, 0.5f, 2, {540, 440}},
                      RadialCase{"HalfFromBottomAnticlockwise", FillOrigin::Bottom, false, 0.5f, 2, {540, 440}},
                      RadialCase{"EighthFromLeftAnticlockwise", FillOrigin::Left, false, 0.125f, 1, {440, 640}},
                      RadialCase{"Whole", FillOrigin::Right, true, 1, 4, {640, 540}}),
    testing::CaseName());

struct SliceCase {
  const char* name;
  float cornerRadius;
  glm::vec2 size;
  size_t quads;
  glm::vec2 cornerPixels;  // of the top-left piece
};

void PrintTo(const SliceCase& row, std::ostream* out) { *out << row.name; }

class SlicedPanels : public ImageTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(SlicedPanels, KeepTheirCornersAtTheRadius) {
  const SliceCase& row = GetParam();
  image.SetSprite(UiSprite::RoundedPanel);
  image.SetCornerRadius(row.cornerRadius);
  image.GetComponent<RectTransform>()->SetSizeDelta(row.size);
  const std::vector<UiQuad>& quads = Quads();

  ASSERT_EQ(quads.size(), row.quads);
  const UiQuad& corner = quads.front();
  EXPECT_EQ(corner.corners[0], glm::vec2(540, 540) - row.size * 0.5f);
  EXPECT_EQ(corner.corners[2] - corner.corners[0], row.cornerPixels);
  // The corner piece shows the same border square of the sprite whatever size it is drawn at.
  EXPECT_NEAR(glm::distance(SpritePixel(corner.uvs[2]), glm::vec2(kPanelBorderPixels)), 0, 1e-3f);
  EXPECT_EQ(quads.back().corners[2], glm::vec2(540, 540) + row.size * 0.5f);
}

// A radius of 150 fits twice into the width of 400 but not into the height of 200, so it is cut to
// 100 vertically only. The middle row then has no height, which leaves 3 x 2 pieces.
INSTANTIATE_TEST_SUITE_P(Image, SlicedPanels,
                         ::testing::Values(SliceCase{"NinePieces", 50, {400, 200}, 9, {50, 50}},
                                           SliceCase{"RadiusBeyondHalfTheHeight", 150, {400, 200}, 6, {150, 100}}),
                         testing::CaseName());

}  // namespace
}  // namespace engine
