/*
 * Checks the normal and the small camera shake by stepping a bare world and watching how far the
 * camera is from its rest position and in how many frames it moves. Counting moves reveals
 * overlapping shakes, which would shift the camera more often than the shake rate allows. Further
 * tests cover a frozen clock, the separation from the gameplay random numbers, and the rule that
 * one shake component at a time is the instance.
 */
#include "presentation/camera_shake.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/tween/case_name.h"
#include "presentation/camera_offset_manager.h"

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;
const glm::vec3 kRest(0, 0, -1);

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    eye.transform().SetLocalPosition(kRest);
    eye.AddComponent<CameraOffsetManager>();
    shake = &eye.AddComponent<CameraShake>();
    shake->Amplitude = 0.2f;
    shake->Duration = 0.3f;
    shake->ShakeRate = 0.05f;
    shake->SmallShakeAmplitude = 0.05f;
    shake->SmallShakeDuration = 0.15f;
    shake->SmallShakeShakeRate = 0.05f;
    world.Step(kFrame);
  }

  float FromRest() const { return glm::distance(eye.transform().localPosition(), kRest); }
  // Frames in which the camera moved.
  int StepCountingMoves(int frames, float frame = kFrame) {
    // The positions are compared exactly, so a frame counts only if a new offset or the return to
    // rest was applied in it.
    int moves = 0;
    for (int i = 0; i < frames; ++i) {
      const glm::vec3 before = eye.transform().localPosition();
      world.Step(frame);
      if (eye.transform().localPosition() != before) ++moves;
    }
    return moves;
  }

  engine::World world;
  engine::GameObject& holder = world.CreateGameObject("CameraHolder");
  engine::GameObject& eye = world.CreateGameObject("Main Camera", &holder.transform());
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, TenHeavyKillsInARowKeepOneShakeRunningUntilItsDurationAfterTheLast) {
  // Six frames are 0.1 s, well inside the 0.3 s of a shake, so each kill lands while the previous
  // shake is still running.
  constexpr int kFramesBetweenKills = 6;
  int moves = 0;
  for (int kill = 0; kill < 10; ++kill) {
    shake->Shake();
    moves += StepCountingMoves(kFramesBetweenKills);
  }
  moves += StepCountingMoves(10);  // 16 frames since the last kill, of the 18 its 0.3 s last
  EXPECT_GT(FromRest(), 0.0f) << "still shaking";
  // One offset per 0.05 s (3 or 4 frames) over 70 frames; a shake per kill would move every frame.
  EXPECT_LE(moves, 70 / 3 + 1);
  // The ten kills take 60 frames and the wait 10 more. With an offset every 3 or 4 frames the
  // bounds come to 70 / 3 + 1 = 24 moves at most and 70 / 4 - 1 = 16 at least.
  EXPECT_GE(moves, 70 / 4 - 1);
  EXPECT_LE(StepCountingMoves(4), 2) << "an offset at most, then back at rest once the time is up";
  EXPECT_EQ(FromRest(), 0.0f);
  EXPECT_EQ(StepCountingMoves(60), 0);
}

struct ShakeCase {
  const char* name;
  bool small;
  float frame;     // seconds
  float duration;  // seconds
  int framesOfShaking;
};

void PrintTo(const ShakeCase& row, std::ostream* out) { *out << row.name; }

class ShakeKinds : public CameraShakeTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeKinds, StayInsideTheirAmplitudeAndEndAtRest) {
  const ShakeCase& row = GetParam();
  // Both durations get the row's value, so whichever shake is started below lasts that long.
  shake->Duration = shake->SmallShakeDuration = row.duration;
  if (row.small) {
    shake->SmallShake();
  } else {
    shake->Shake();
  }
  const float amplitude = row.small ? shake->SmallShakeAmplitude : shake->Amplitude;
  float largest = 0;
  // Stops one frame short of the end, 17 steps for the 18 of the normal shake, so that the largest
  // offset is taken while the shake is running.
  for (int frame = 0; frame + 1 < row.framesOfShaking; ++frame) {
    world.Step(row.frame);
    largest = std::max(largest, FromRest());
  }
  EXPECT_GT(largest, 0.0f);
  EXPECT_LE(largest, amplitude + 1e-6f);
  // Its last frame, or one more where the rounding of the clock lands just above 0.
  world.Step(row.frame);
  world.Step(row.frame);
  EXPECT_EQ(FromRest(), 0.0f);
  EXPECT_EQ(StepCountingMoves(60, row.frame), 0) << "no offsets go on repeating";
}

// The frame counts are duration divided by frame time: 0.3 * 60 = 18, 0.15 * 60 = 9 and 0.3125 *
// 64 = 20. In the last row both numbers are exact in binary, so counting down leaves no rounding
// error.
INSTANTIATE_TEST_SUITE_P(Shakes, ShakeKinds,
                         ::testing::Values(ShakeCase{"Normal", false, kFrame, 0.3f, 18}, ShakeCase{"Small", true, kFrame, 0.15f, 9},
                                           // 20 frames of 1/64 s: the clock lands on 0 exactly.
                                           ShakeCase{"EndingExactlyOnAFrame", false, 1.0f / 64, 0.3125f, 20}),
                         engine::testing::CaseName());

TEST_F(CameraShakeTest, ASmallShakeDuringANormalOneAddsNoOffsetsOfItsOwn) {
  shake->Shake();
  world.Step(kFrame);
  shake->SmallShake();
  // Eighteen frames hold about six offsets of the normal shake, and the limit of 9 leaves little
  // slack. A second series of offsets from the small shake would go past it.
  EXPECT_LE(StepCountingMoves(18), 18 / 3 + 3) << "the small shake's reset at its end adds one move";
  EXPECT_EQ(FromRest(), 0.0f);
}

TEST_F(CameraShakeTest, AFrozenGameKeepsTheLastOffsetAndTheShakeResumesWithTheClock) {
  shake->Shake();
  for (int frame = 0; frame < 4; ++frame) world.Step(kFrame);
  const glm::vec3 shown = eye.transform().localPosition();
  // The freeze only tests something if an offset is showing, so the camera must have left its rest
  // position by now.
  ASSERT_NE(shown, kRest);
  world.time().SetTimeScale(0);
  EXPECT_EQ(StepCountingMoves(60), 0);
  // A shake requested while the clock stands still must not move the camera either.
  shake->SmallShake();
  EXPECT_EQ(StepCountingMoves(30), 0);
  world.time().SetTimeScale(1);
  // Four frames ran before the freeze, so these 14 complete the 18 of the normal shake. The small
  // shake needs only 9 and is over by then.
  EXPECT_GT(StepCountingMoves(14), 0);
  EXPECT_EQ(FromRest(), 0.0f) << "the rest of its 0.3 s has run";
}

TEST_F(CameraShakeTest, ShakingLeavesTheGameplayRandomStreamAlone) {
  engine::Random::InitState(7);
  std::vector<float> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(engine::Random::Value());
  // The same seed is set again, so the sequence must repeat. The shakes run between the draws
  // below, and a single number taken by them from this stream would shift all the values after it.
  engine::Random::InitState(7);
  shake->Shake();
  shake->SmallShake();
  world.Step(kFrame);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(engine::Random::Value(), expected[static_cast<size_t>(i)]);
    world.Step(kFrame);
  }
}

TEST_F(CameraShakeTest, ASecondShakeRemovesItselfAndTheNextOneTakesOverWhenTheFirstGoes) {
  engine::GameObject& other = world.CreateGameObject("Other Camera");
  other.AddComponent<CameraShake>();
  world.Step(kFrame);
  EXPECT_EQ(CameraShake::instance(), shake);
  // Only the extra component is removed. Its object stays in the world and gets a new one further
  // down.
  EXPECT_EQ(other.GetComponent<CameraShake>(), nullptr);

  world.Destroy(eye);
  // The step lets the destruction take effect, so that the instance is empty before the next
  // component is added.
  world.Step(kFrame);
  EXPECT_EQ(CameraShake::instance(), nullptr);
  CameraShake& next = other.AddComponent<CameraShake>();
  EXPECT_EQ(CameraShake::instance(), &next);
}

}  // namespace
}  // namespace tt
