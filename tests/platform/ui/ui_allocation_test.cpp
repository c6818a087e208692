/*
 * Checks that an interface that has settled allocates no memory while a pointer moves over it. It
 * builds buttons with labels, a radial marker and a world label, steps 30 frames to warm up, then
 * compares the allocation count before and after 120 more.
 */
#include <gtest/gtest.h>

#include "platform/allocation_counter.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/world_label.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using UiAllocation = testing::UiTest;

TEST_F(UiAllocation, SteadyFramesOfAnInterfaceUnderAMovingPointerAllocateNothing) {
  for (int i = 0; i < 20; ++i) {
    Image& image = Panel("button", {0, 800 - 80.0f * static_cast<float>(i)}, {500, 70});
    image.SetSprite(UiSprite::RoundedPanel);
    image.gameObject().AddComponent<Button>();
    Text& label = Element("label", {0, 0}, {480, 60}, &image.transform()).gameObject().AddComponent<Text>();
    label.SetText("Level " + std::to_string(i) + " <sprite name=\"Coin\"> 1,000");
  }
  Image& marker = Panel("marker", {0, 0}, {40, 40});
  marker.SetFillMethod(FillMethod::Radial360);
  marker.SetFillAmount(0.6f);
  // Stands for a camera by using the point's x and y as its pixel.
  marker.gameObject().AddComponent<WorldLabel>().SetProjector(
      [](glm::vec3 point) { return std::optional<glm::vec2>(glm::vec2(point)); });

  // The pointer sweeps over the buttons while held, so hover, press and drag all run.
  script.Press(1, {540, 100});
  // The moves are queued before counting starts and span all 150 frames.
  for (int frame = 2; frame <= 150; ++frame) script.MoveTo(frame, {540, 100 + 5 * frame});
  testing::StepFrames(world, 30);  // glyphs rendered, lists and buffers at their steady size

  const long before = testing::AllocationCount();
  testing::StepFrames(world, 120);
  EXPECT_EQ(testing::AllocationCount() - before, 0);
  // Makes sure the frames really drew something: 20 panels of nine pieces are 180 quads, and the
  // labels come on top.
  EXPECT_GT(ui.drawList().quads.size(), 20u * 9);
}

}  // namespace
}  // namespace engine
