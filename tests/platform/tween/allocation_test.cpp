/*
 * Compares the allocations of 30 frames in a world full of running tweens with those of 30 frames
 * in a nearly empty one, and expects the same number.
 */
#include <gtest/gtest.h>

#include "platform/allocation_counter.h"
#include "platform/core/probe.h"
#include "platform/tween/delayed_call.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"


namespace engine {
namespace {

using testing::StepFrames;

long AllocationsOver(World& world, int frames) {
  const long before = testing::AllocationCount();
  StepFrames(world, frames);
  return testing::AllocationCount() - before;
}

TEST(TweenAllocation, FramesOfRunningTweensAllocateNoMoreThanFramesWithout) {
  World quiet;
  quiet.CreateGameObject("idle");
  // The first two frames stay out of the count in both worlds, so what they allocate at the start
  // does not matter.
  StepFrames(quiet, 2);
  const long baseline = AllocationsOver(quiet, 30);

  World busy;
  Tweens& tweens = busy.system<Tweens>();
  float fill = 0;
  glm::vec4 colour{0};
  for (int i = 0; i < 50; ++i) {
    Transform& transform = busy.CreateGameObject("mover").transform();
    MoveTo(transform, {0, 0, 10}, 10);
    RotateTo(transform, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)), 0.1f).SetLoops(-1, LoopType::Yoyo);
    ScaleTo(transform, 2, 0.1f).SetLoops(-1, LoopType::Incremental);
    PunchScale(transform, glm::vec3(0.2f), 0.1f).SetLoops(-1);
    tweens.To<float>([&] { return fill; }, [&](float v) { fill = v; }, 1, 10).SetUpdate(true);
    tweens.To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(1), 10)
        .SetDelay(0.2f);
    DelayedCall(busy, 10, [] {});
  }
  StepFrames(busy, 2);

  EXPECT_EQ(AllocationsOver(busy, 30), baseline);
  // Each object has seven, the delayed call included, and 50 times 7 is 350. The short ones loop
  // without end, so they keep restarting while frames are counted.
  EXPECT_EQ(tweens.Count(), 350);
}

}  // namespace
}  // namespace engine
