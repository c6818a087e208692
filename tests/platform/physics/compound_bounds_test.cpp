/*
 * Compares the bounds CompoundBounds gives for a compound shape with those
 * btCompoundShape::getAabb computes. Each case fills a shape with its children, takes the bounds
 * from it once, and then asks both for their box at 200 random poses. The children go in before
 * the bounds are taken, as nothing here refreshes the bounds afterwards.
 */
#include "platform/physics/compound_bounds.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace engine::testing {
namespace {

// Bullet's own bounds decide which pairs exist, so a body's bounds worked out on the side must
// be the same numbers, bit for bit, at any pose.
TEST(CompoundBounds, AreBulletsOwnAtAnyPose) {
  btCapsuleShape capsule(0.3f, 0.8f);
  btBoxShape box(btVector3(0.5f, 1, 0.25f));
  btSphereShape sphere(0.4f);
  struct Case {
    const char* name;
    std::vector<std::pair<btCollisionShape*, btVector3>> children;
  };
  const Case cases[] = {
      {"a soldier's capsule above its feet", {{&capsule, {0, 0.7f, 0}}}},
      {"a box off centre", {{&box, {0.3f, -0.2f, 1.1f}}}},
      {"a sphere and a box", {{&sphere, {0, 1.5f, 0}}, {&box, {0, 0.2f, 0}}}},
      {"no children", {}},
  };
  // The fixed seed gives the same poses on each run, so the pose number in a failure can be found
  // again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    btCompoundShape shape(false);
    for (const auto& [child, at] : c.children) shape.addChildShape(btTransform(btQuaternion::getIdentity(), at), child);
    const CompoundBounds bounds = CompoundBounds::Of(shape);
    for (int i = 0; i < 200; ++i) {
      btQuaternion turn(unit(random), unit(random), unit(random), unit(random));
      turn.normalize();
      const btTransform pose(turn, btVector3(unit(random), unit(random), unit(random)) * 50);
      btVector3 expectedMin, expectedMax, min, max;
      shape.getAabb(pose, expectedMin, expectedMax);
      bounds.At(pose, min, max);
      // Only x, y and z are compared: btVector3 has a fourth component that is no part of the
      // bounds.
      ASSERT_EQ(std::memcmp(&min, &expectedMin, 3 * sizeof(btScalar)), 0) << "pose " << i;
      ASSERT_EQ(std::memcmp(&max, &expectedMax, 3 * sizeof(btScalar)), 0) << "pose " << i;
    }
  }
}

}  // namespace
}  // namespace engine::testing
