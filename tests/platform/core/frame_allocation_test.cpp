/*
 * Runs a crowd of components, coroutines and a frame hook until the world settles, then requires
 * that 120 further frames leave the allocation counter unchanged.
 */
#include <gtest/gtest.h>

#include "platform/allocation_counter.h"
#include "platform/core/probe.h"

namespace engine {
namespace {

struct Walker : Component {
  float distance = 0;
  void Update() override { distance += world().time().deltaTime(); }
  void LateUpdate() override { transform().SetLocalPosition({0, 0, distance}); }
  // Leaves the distance as it is, but gives the fixed phase a call to make.
  void FixedUpdate() override { distance += 0; }

  Routine Patrol() {
    for (;;) {
      co_await Seconds(0.25f);
      co_await NextFrame();
      co_await Until([this] { return distance > 0; });
    }
  }
};

TEST(FrameAllocation, SteadyFramesOfComponentsRoutinesAndHooksAllocateNothing) {
  World world;
  GameObject& army = world.CreateGameObject("army");
  for (int i = 0; i < 1000; ++i) {
    Walker& walker = world.CreateGameObject("soldier", &army.transform()).AddComponent<Walker>();
    // Every tenth soldier patrols, which makes 100 routines cycling through three kinds of wait.
    if (i % 10 == 0) walker.StartRoutine(walker.Patrol());
  }
  int hookCalls = 0;
  world.hooks().Add(FramePhase::Tweens, [&] { ++hookCalls; });
  testing::StepFrames(world, 30);  // lists and buffers reach their steady size

  const long before = testing::AllocationCount();
  testing::StepFrames(world, 120);
  EXPECT_EQ(testing::AllocationCount() - before, 0);
  // The hook ran while settling too: 30 + 120 frames.
  EXPECT_EQ(hookCalls, 150);
}

}  // namespace
}  // namespace engine
