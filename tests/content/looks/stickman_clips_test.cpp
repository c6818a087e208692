/*
 * Plays the run and idle clips on a level 0 soldier, steps the world at 60 frames a second and
 * reads the bones' local transforms. Rotations are reduced to how far forwards a limb points, so
 * the checks compare signs and sizes instead of exact angles.
 */
#include "content/looks/stickman_clips.h"

#include <gtest/gtest.h>

#include "content/looks/stickman_rig.h"
#include "content/looks/unit_models.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"

namespace tt {
namespace {

// How far a limb hanging from this bone points forwards (+z), -1..1.
float Forwardness(const engine::Transform& bone) {
  // A hanging limb lies along -y, so one at rest gives 0 and one raised level to the front gives
  // 1.
  return (bone.localRotation() * glm::vec3(0, -1, 0)).z;
}

class StickmanClipsTest : public ::testing::Test {
 protected:
  engine::Transform& Bone(const char* path) { return *rig.visual->transform().Find(path); }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, not 19.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) world.Step(1.0f / 60);
  }

  engine::World world;
  // Posing its bones, so that they show what the clips do to them.
  StickmanRig rig = BuildStickman(world.CreateGameObject("Soldier"), SoldierLook(0), StickmanBones::Posed);
};

TEST_F(StickmanClipsTest, TheRunSwingsEachLegAgainstTheOtherAndEachArmAgainstItsLeg) {
  rig.animator->Play(kRunState);
  const float quarter = StickmanRunClip()->length / 4;
  for (const float at : {quarter, 3 * quarter}) {
    SCOPED_TRACE(at);
    // Only the time still missing is run, so the second pass goes on from where the first stopped.
    Run(at - rig.animator->stateTime());
    const float legL = Forwardness(Bone(stickman::kLegL));
    EXPECT_GT(std::abs(legL), 0.5f) << "a full stride";
    EXPECT_NEAR(Forwardness(Bone(stickman::kLegR)), -legL, 0.05f);
    // The product is negative only when arm and leg point opposite ways, whichever leg leads.
    EXPECT_LT(Forwardness(Bone(stickman::kArmL)) * legL, 0);
  }
}

TEST_F(StickmanClipsTest, TheRunBobsTheHipsAndTheIdleKeepsTheLegsStill) {
  rig.animator->Play(kRunState);
  float lowest = 1;
  float highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    world.Step(1.0f / 60);
    const float hips = Bone(stickman::kRig).localPosition().y;
    lowest = std::min(lowest, hips);
    highest = std::max(highest, hips);
  }
  EXPECT_GT(highest - lowest, 0.01f);

  rig.animator->Play(kIdleState);
  // Checked from the first frame after the switch, so nothing of the run's swing may linger into
  // the idle.
  for (int frame = 0; frame < 90; ++frame) {
    world.Step(1.0f / 60);
    EXPECT_LT(std::abs(Forwardness(Bone(stickman::kLegL))), 1e-4f);
    EXPECT_FLOAT_EQ(Bone(stickman::kRig).localPosition().y, stickman::kHips.y);
  }
}

}  // namespace
}  // namespace tt
