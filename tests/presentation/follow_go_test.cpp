/*
 * Checks that a follower keeps its starting offset from a moving leader, rigidly or eased, and
 * that it holds still once switched off or once the leader is destroyed. One parameterised test
 * runs these phases in sequence on a single world, so each phase depends on the position and the
 * on/off state left by the one before.
 */
#include "presentation/follow_go.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/world.h"
#include "platform/glm_assertions.h"
#include "platform/tween/case_name.h"

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;

struct FollowCase {
  const char* name;
  bool smooth;
  // Distance from the new target position one frame after the followed object jumped.
  float lagAfterOneFrame;
};

void PrintTo(const FollowCase& row, std::ostream* out) { *out << row.name; }

class FollowGOTest : public ::testing::TestWithParam<FollowCase> {
 protected:
  engine::World world;
};

TEST_P(FollowGOTest, KeepsTheOffsetItStartedWithRigidlyOrEasedAndStopsWhenSwitchedOff) {
  const FollowCase& row = GetParam();
  engine::GameObject& leader = world.CreateGameObject("Leader");
  leader.transform().SetPosition({1, 0, 2});
  engine::GameObject& follower = world.CreateGameObject("Follower");
  follower.transform().SetPosition({1, 3, -2});
  FollowGO& follow = follower.AddComponent<FollowGO>();
  follow.followGO = leader;
  follow.smooth = row.smooth;
  world.Step(kFrame);
  // Follower minus leader at the first step: (1, 3, -2) - (1, 0, 2) = (0, 3, -4).
  EXPECT_TRUE(engine::testing::Near(follow.moveOffset, {0, 3, -4}, 1e-6f));

  leader.transform().SetPosition({5, 0, 10});
  // The leader's new position plus that offset: (5, 0, 10) + (0, 3, -4).
  const glm::vec3 goal(5, 3, 6);
  world.Step(kFrame);
  EXPECT_NEAR(glm::distance(follower.transform().position(), goal), row.lagAfterOneFrame, 0.05f);
  // Three more seconds let the eased follower settle on the goal; the rigid one is already there.
  for (int frame = 0; frame < 180; ++frame) world.Step(kFrame);
  EXPECT_TRUE(engine::testing::Near(follower.transform().position(), goal, 1e-3f));

  follow.Follow();
  leader.transform().SetPosition({-5, 0, 0});
  world.Step(kFrame);
  EXPECT_TRUE(engine::testing::Near(follower.transform().position(), goal, 1e-3f)) << "switched off";
  // Following is switched on again before the leader goes, so that the stillness checked below
  // comes from the missing target and not from the switch.
  follow.Follow();
  world.Destroy(leader);
  world.Step(kFrame);
  const glm::vec3 left = follower.transform().position();
  for (int frame = 0; frame < 3; ++frame) world.Step(kFrame);
  EXPECT_EQ(follower.transform().position(), left) << "its target is gone";
}

// With the default 0.3 s smoothing the first frame covers about 5 % of the 9.4-unit jump.
INSTANTIATE_TEST_SUITE_P(Modes, FollowGOTest,
                         ::testing::Values(FollowCase{"Rigid", false, 0}, FollowCase{"Smooth", true, 8.9f}),
                         engine::testing::CaseName());

}  // namespace
}  // namespace tt
