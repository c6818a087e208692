/*
 * Counts allocations over 240 frames in which 200 kinematic spheres pace through five trigger
 * boxes, and expects none. Each Pacer writes its object's position in the fixed update, and each
 * EnterCounter adds the enters of its bush to one shared int, which shows that the triggers were
 * at work. The warm-up has to come before the first reading.
 */
#include <cmath>

#include "platform/allocation_counter.h"
#include "platform/physics/physics_fixture.h"

namespace engine::testing {
namespace {

struct EnterCounter : Component {
  int* count = nullptr;
  void OnTriggerEnter(Collider&) override { ++*count; }
};

// Moves its object back and forth along z, 4 units each way over two seconds.
struct Pacer : Component {
  float phase = 0;
  void FixedUpdate() override {
    phase += world().time().deltaTime();
    const glm::vec3 at = transform().position();
    transform().SetPosition({at.x, at.y, 4 * std::sin(phase * 3.14159265f)});
  }
};

TEST(PhysicsAllocation, SteadyStepsOfMovingKinematicBodiesThroughTriggersAllocateNothing) {
  World world;
  Physics& physics = world.system<Physics>();
  physics.IgnoreLayerCollision(6, 6);
  int enters = 0;
  for (int i = 0; i < 5; ++i) {
    GameObject& bush = world.CreateGameObject("bush");
    // The bushes stand at z = -3, -1.5, 0, 1.5 and 3, within the 4 units a Pacer swings either
    // way.
    bush.transform().SetPosition({0, 0, -3.0f + 1.5f * static_cast<float>(i)});
    auto& box = bush.AddComponent<BoxCollider>();
    box.size = {100, 2, 0.5f};
    box.isTrigger = true;
    bush.AddComponent<EnterCounter>().count = &enters;
  }
  for (int i = 0; i < 200; ++i) {
    GameObject& soldier = world.CreateGameObject("soldier");
    soldier.SetLayer(6);
    soldier.transform().SetPosition({0.4f * static_cast<float>(i) - 40, 0, 0});
    soldier.AddComponent<SphereCollider>().radius = 0.25f;
    soldier.AddComponent<Rigidbody>().isKinematic = true;
    soldier.AddComponent<Pacer>().phase = 0.01f * static_cast<float>(i);
  }
  StepFrames(world, 150);  // a whole lap: every list has reached its size

  const int entersBefore = enters;
  const long before = AllocationCount();
  StepFrames(world, 240);
  EXPECT_EQ(AllocationCount() - before, 0);
  // 240 frames are two laps, and a lap crosses each bush twice, so about 200 * 5 * 4 = 4000 enters
  // are due.
  EXPECT_GT(enters - entersBefore, 1000);  // the lap really crossed the triggers
}

}  // namespace
}  // namespace engine::testing
