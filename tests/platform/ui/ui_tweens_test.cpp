/*
 * Runs every UI tween in the table through one parameterized test. A row brings one closure that
 * starts its tween on the image and one that reads the animated value back, so the test body
 * doesn't need to know which property moves. Reading everything as a vec4 lets positions, alphas
 * and colours share the same distance check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/tween/case_name.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Starts a tween towards the case's end over one second, and reads the value back as a vec4.
struct UiTweenCase {
  const char* name;
  std::function<Tween&(Image&)> start;
  std::function<glm::vec4(Image&)> read;
  glm::vec4 end;
};

void PrintTo(const UiTweenCase& row, std::ostream* out) { *out << row.name; }

class UiTweens : public testing::UiTest, public ::testing::WithParamInterface<UiTweenCase> {
 protected:
  Image& image = Panel("image", {0, 0}, {100, 100});
};

TEST_P(UiTweens, ReachTheirEndAndStopWithTheirComponent) {
  const UiTweenCase& row = GetParam();
  image.gameObject().AddComponent<CanvasGroup>();
  // The fill starts at 0 to give the FillTo row a known distance to cover: 0.4 halfway and 0.8 at
  // the end.
  image.SetFillAmount(0);
  const glm::vec4 start = row.read(image);
  // With linear easing the value halfway through is the plain mean of start and end. AnchorMoveTo,
  // for example, is at (20, -10) after 30 of its 60 frames.
  row.start(image).SetEase(Ease::Linear);

  Frames(30);
  EXPECT_NEAR(glm::distance(row.read(image), (start + row.end) * 0.5f), 0, 1e-4f);
  Frames(30);
  EXPECT_NEAR(glm::distance(row.read(image), row.end), 0, 1e-5f);

  // Its setter is never called on the destroyed component.
  row.start(image);
  world.DestroyImmediate(image.gameObject());
  Frames(1);
  // The second tween had the whole second ahead of it, so an empty system means that it was
  // dropped with its component, not that it ran out.
  EXPECT_EQ(world.system<Tweens>().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, UiTweens,
    ::testing::Values(
        UiTweenCase{"AnchorMoveTo",
                    [](Image& i) -> Tween& { return AnchorMoveTo(*i.GetComponent<RectTransform>(), {40, -20}, 1); },
                    [](Image& i) { return glm::vec4(i.GetComponent<RectTransform>()->anchoredPosition(), 0, 0); },
                    {40, -20, 0, 0}},
        UiTweenCase{"FadeGroup", [](Image& i) -> Tween& { return FadeTo(*i.GetComponent<CanvasGroup>(), 0.2f, 1); },
                    [](Image& i) { return glm::vec4(i.GetComponent<CanvasGroup>()->alpha()); }, glm::vec4(0.2f)},
        UiTweenCase{"FadeGraphic", [](Image& i) -> Tween& { return FadeTo(i, 0.4f, 1); },
                    [](Image& i) { return i.color(); }, {1, 1, 1, 0.4f}},
        UiTweenCase{"ColorTo", [](Image& i) -> Tween& { return ColorTo(i, {1, 0, 0.5f, 1}, 1); },
                    [](Image& i) { return i.color(); }, {1, 0, 0.5f, 1}},
        UiTweenCase{"FillTo", [](Image& i) -> Tween& { return FillTo(i, 0.8f, 1); },
                    [](Image& i) { return glm::vec4(i.fillAmount()); }, glm::vec4(0.8f)}),
    testing::CaseName());

}  // namespace
}  // namespace engine
