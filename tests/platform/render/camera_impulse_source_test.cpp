/*
 * Checks that an impulse displaces its node for a short time and then takes the displacement away
 * again. The fixture puts a node at a non-zero rest position with a downward knock set up but not
 * fired. Each test fires it, steps frames and compares the local position with the rest position.
 */
#include "platform/render/camera_impulse_source.h"

#include <gtest/gtest.h>

#include "platform/core/probe.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {
namespace {

using testing::StepFrames;

class CameraImpulseSourceTest : public ::testing::Test {
 protected:
  CameraImpulseSourceTest() {
    node.transform().SetLocalPosition(rest);
    impulse.velocity = glm::vec3(0, -1, 0);
    impulse.force = 0.5f;
    impulse.duration = 0.2f;  // 12 frames
  }

  // Must stay the first member: node is created in it and impulse on node, in declaration order.
  World world;
  GameObject& node = world.CreateGameObject("Main Camera");
  CameraImpulseSource& impulse = node.AddComponent<CameraImpulseSource>();
  glm::vec3 rest{1, 2, 3};
};

TEST_F(CameraImpulseSourceTest, KnocksAlongItsVelocityAndComesBackInRealTimeEvenWithTheGameStopped) {
  world.time().SetTimeScale(0);
  impulse.GenerateImpulse();
  StepFrames(world, 6);
  EXPECT_NEAR(node.transform().localPosition().y, rest.y - 0.5f, 1e-3f) << "the peak, half-way";
  EXPECT_FLOAT_EQ(node.transform().localPosition().x, rest.x);
  StepFrames(world, 7);  // the 12th frame may end a rounding error short of the duration
  EXPECT_FALSE(impulse.IsPlaying());
  EXPECT_NEAR(glm::distance(node.transform().localPosition(), rest), 0.0f, 1e-5f);
}

TEST_F(CameraImpulseSourceTest, WhatElseMovesTheNodeMeanwhileKeepsItsEffect) {
  impulse.GenerateImpulse();
  StepFrames(world, 3);
  // Moves relative to the displaced position, so the impulse may undo only its own offset. The
  // restart at frame 6 must leave no remainder either.
  node.transform().SetLocalPosition(node.transform().localPosition() + glm::vec3(4, 0, 0));
  StepFrames(world, 3);
  impulse.GenerateImpulse();  // restarts the bump
  StepFrames(world, 20);
  EXPECT_NEAR(glm::distance(node.transform().localPosition(), rest + glm::vec3(4, 0, 0)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
