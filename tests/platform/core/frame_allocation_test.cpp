#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/probe.h"

// Every heap allocation of this test program is counted, so a test can assert that a stretch
// of frames allocates nothing.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

struct Walker : Component {
  float distance = 0;
  void Update() override { distance += world().time().deltaTime(); }
  void LateUpdate() override { transform().SetLocalPosition({0, 0, distance}); }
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
    if (i % 10 == 0) walker.StartRoutine(walker.Patrol());
  }
  int hookCalls = 0;
  world.hooks().Add(FramePhase::Tweens, [&] { ++hookCalls; });
  testing::StepFrames(world, 30);  // lists and buffers reach their steady size

  const long before = allocations.load();
  testing::StepFrames(world, 120);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(hookCalls, 150);
}

}  // namespace
}  // namespace engine
