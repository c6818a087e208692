/*
 * Sets a window size and a width-or-height match, then checks the canvas scale and size that
 * follow. Two elements placed afterwards confirm that the layout agrees: one stretched over the
 * canvas must cover the window, and a fixed square must grow with the scale and stay centred.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/tween/case_name.h"
#include "ui_fixture.h"

namespace engine {
namespace {

struct ScaleCase {
  const char* name;
  glm::vec2 screen;
  float match;
  // Window pixels per canvas unit, so canvasSize is screen divided by this: 1920 / 0.5625 =
  // 3413.33.
  float scale;
  glm::vec2 canvasSize;
};

void PrintTo(const ScaleCase& row, std::ostream* out) { *out << row.name; }

class CanvasScaling : public testing::UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScalesFromTheReferenceAndCoversTheWindow) {
  const ScaleCase& row = GetParam();
  world.system<Screen>().SetSize(glm::ivec2(row.screen));
  // Keeps its default reference size, which the rows expect to be 1080 x 1920.
  CanvasScaler scaler;
  scaler.matchWidthOrHeight = row.match;
  canvas.SetScaler(scaler);

  EXPECT_NEAR(canvas.scaleFactor(), row.scale, 1e-4f);
  // The tolerance leaves room for the rounded 3413.33 in the table.
  EXPECT_NEAR(canvas.size().x, row.canvasSize.x, 0.05f);
  EXPECT_NEAR(canvas.size().y, row.canvasSize.y, 0.05f);

  RectTransform& stretched = Element("stretched", {0, 0}, {0, 0});
  // With a size of zero and anchors at opposite corners, the element is exactly as large as the
  // canvas.
  stretched.SetAnchors({0, 0}, {1, 1});
  const auto corners = stretched.PixelCorners();
  ASSERT_TRUE(corners);
  EXPECT_NEAR(glm::distance((*corners)[0], glm::vec2(0, 0)), 0, 1e-3f);
  EXPECT_NEAR(glm::distance((*corners)[2], row.screen), 0, 1e-2f);

  // A 100-unit square in the centre.
  const auto square = Element("square", {0, 0}, {100, 100}).PixelCorners();
  ASSERT_TRUE(square);
  // At scale 0.5 the 100 units are 50 pixels wide.
  EXPECT_NEAR((*square)[1].x - (*square)[0].x, 100 * row.scale, 1e-3f);
  EXPECT_NEAR(glm::distance(((*square)[0] + (*square)[2]) * 0.5f, row.screen * 0.5f), 0, 1e-3f);
}

// log2 blend: 1080 x 1080 is log2 1 = 0 wide and log2 0.5625 = -0.83 tall, half of which
// gives 2^-0.415 = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasScaling,
    ::testing::Values(ScaleCase{"HalfReference", {540, 960}, 0.5f, 0.5f, {1080, 1920}},
                      ScaleCase{"Reference", {1080, 1920}, 0.5f, 1, {1080, 1920}},
                      ScaleCase{"Landscape", {1920, 1080}, 0.5f, 1, {1920, 1080}},
                      ScaleCase{"Square", {1080, 1080}, 0.5f, 0.75f, {1440, 1440}},
                      ScaleCase{"LandscapeByWidth", {1920, 1080}, 0, 1920.0f / 1080, {1080, 607.5f}},
                      ScaleCase{"LandscapeByHeight", {1920, 1080}, 1, 1080.0f / 1920, {3413.33f, 1920}}),
    testing::CaseName());

}  // namespace
}  // namespace engine
