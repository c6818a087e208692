/*
 * Checks that the panel turns the screen's safe area, given in pixels, into anchors that are
 * fractions of the screen, and that it does so only once. The test sets up the screen, starts the
 * panel under a canvas and compares its anchors with the table row, then changes the area and
 * expects no reaction.
 */
#include "presentation/kz_safe_area_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/tween/case_name.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace tt {
namespace {

struct SafeAreaCase {
  const char* name;
  glm::ivec2 screen;
  // When empty, the screen keeps the safe area it has by default, which the desktop row expects to
  // be the whole window.
  std::optional<engine::Screen::SafeArea> area;
  // An area at (50, 40) of size (900, 1900) on a 1000 x 2000 screen gives 50/1000 and 40/2000 for
  // the minimum, and 950/1000 and 1940/2000 for the maximum.
  glm::vec2 anchorMin, anchorMax;
};

void PrintTo(const SafeAreaCase& row, std::ostream* out) { *out << row.name; }

class SafeAreaPanel : public ::testing::TestWithParam<SafeAreaCase> {
 protected:
  engine::World world;
};

TEST_P(SafeAreaPanel, AnchorsToTheSafeAreaOnceWhenFirstStarted) {
  const SafeAreaCase& row = GetParam();
  engine::Screen& screen = world.system<engine::Screen>();
  screen.SetSize(row.screen);
  if (row.area) screen.SetSafeArea(*row.area);
  engine::GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& object = world.CreateGameObject("Screen", &canvas.transform());
  engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
  object.AddComponent<KZ_SafeAreaPanel>();
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(rect.anchorMin().x, row.anchorMin.x);
  EXPECT_FLOAT_EQ(rect.anchorMin().y, row.anchorMin.y);
  EXPECT_FLOAT_EQ(rect.anchorMax().x, row.anchorMax.x);
  EXPECT_FLOAT_EQ(rect.anchorMax().y, row.anchorMax.y);

  // If the panel followed this, its right anchor would fall to 10 / width, about 0.009 on the
  // 1080-pixel screen.
  screen.SetSafeArea({{0, 0}, {10, 10}});
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(rect.anchorMax().x, row.anchorMax.x) << "later changes are not followed";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaPanel,
    ::testing::Values(SafeAreaCase{"NotchedPhone", {1080, 2400}, engine::Screen::SafeArea{{0, 100}, {1080, 2200}},
                                   {0, 100.0f / 2400}, {1, 2300.0f / 2400}},
                      SafeAreaCase{"RoundedCornersAllAround", {1000, 2000},
                                   engine::Screen::SafeArea{{50, 40}, {900, 1900}},
                                   {0.05f, 0.02f}, {0.95f, 0.97f}},
                      SafeAreaCase{"DesktopWindowIsAllSafe", {540, 960}, std::nullopt, {0, 0}, {1, 1}}),
    engine::testing::CaseName());

}  // namespace
}  // namespace tt
