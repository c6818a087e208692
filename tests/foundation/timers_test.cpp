/*
 * Steps a world by hand and checks a rate limiter, a real-time stamp and a delayed call against
 * known clock readings. The limiter and stamp tests jump straight to a reading, while the
 * delayed-call tests advance in short frames because the exact frame of the call matters. Changing
 * the time scale separates game time from real time in both groups.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/component_extensions.h"
#include "foundation/kz_time.h"
#include "foundation/once_in_seconds.h"
#include "platform/core/world.h"

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world whose clocks can be moved to exact readings.
class Clock : public ::testing::Test {
 protected:
  engine::World world;

  // Raises the limit on one step, so AdvanceTo can cover several seconds at once.
  void SetUp() override { world.time().SetMaximumDeltaTime(1000); }
  // The step is the distance from the current real-time reading, so the target is reached even at
  // time scale zero. Readings must be given in rising order.
  void AdvanceTo(double seconds) { world.Step(static_cast<float>(seconds - world.time().realtimeSinceStartup())); }
};

using OnceInSecondsTest = Clock;

TEST_F(OnceInSecondsTest, PassesAtMostOncePerPeriodAndAFailedCheckKeepsThePeriod) {
  OnceInSeconds limiter(1);
  struct Ask {
    double at;
    bool passes;
  };
  // The pass at 5.0 starts the period. If the refusal at 5.9 restarted it, the check at 6.0 would
  // fail; a gap of exactly one second is enough.
  for (const Ask ask : {Ask{5.0, true}, {5.5, false}, {5.9, false}, {6.0, true}, {6.99, false}, {7.0, true}}) {
    AdvanceTo(ask.at);
    EXPECT_EQ(limiter.Check(world.time()), ask.passes) << "at " << ask.at;
  }
}

TEST_F(OnceInSecondsTest, APassAtClockZeroCountsAsNeverPassed) {
  OnceInSeconds limiter(1);
  EXPECT_TRUE(limiter.Check(world.time()));
  // The first pass is recorded at time 0, which reads as no pass at all, so the limiter lets the
  // second through as well.
  EXPECT_TRUE(limiter.Check(world.time()));
}

TEST_F(OnceInSecondsTest, MeasuresGameTimeUnlessToldToUseUnscaledTime) {
  OnceInSeconds scaled(1);
  OnceInSeconds unscaled(1, false);
  AdvanceTo(1);
  ASSERT_TRUE(scaled.Check(world.time()));
  ASSERT_TRUE(unscaled.Check(world.time()));
  world.time().SetTimeScale(0);
  AdvanceTo(3);
  // Game time is still 1, while unscaled time has moved from 1 to 3.
  EXPECT_FALSE(scaled.Check(world.time()));
  EXPECT_TRUE(unscaled.Check(world.time()));
}

using KZTimeTest = Clock;

TEST_F(KZTimeTest, MeasuresRealTimeSinceTheStamp) {
  KZTime stamp;
  EXPECT_FALSE(stamp.IsSet());
  EXPECT_TRUE(std::isinf(stamp.TimeFromNow(world.time())) && stamp.TimeFromNow(world.time()) < 0);
  EXPECT_FALSE(stamp.TimeFromNow(world.time()) > 1) << "an unset stamp is never long ago";

  AdvanceTo(2);
  stamp.Set(static_cast<float>(world.time().realtimeSinceStartup()));
  EXPECT_TRUE(stamp.IsSet());
  world.time().SetTimeScale(0);
  AdvanceTo(3.5);
  EXPECT_FLOAT_EQ(stamp.TimeFromNow(world.time()), 1.5f);
  EXPECT_TRUE(stamp.Passed(world.time()));

  // A stamp may lie ahead of the clock: 10 has not passed at 3.5.
  stamp.Set(10);
  EXPECT_FALSE(stamp.Passed(world.time()));
  stamp.Reset();
  EXPECT_FALSE(stamp.IsSet());
  EXPECT_FLOAT_EQ(stamp, -1);
}

struct Owner : engine::Component {};

class InvokeTest : public ::testing::Test {
 protected:
  engine::World world;
  // Uses world in its initialiser, so world must stay declared before it.
  Owner& owner = world.CreateGameObject("owner").AddComponent<Owner>();
  int calls = 0;

  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
};

TEST_F(InvokeTest, CallsOnceAfterTheDelayInGameTime) {
  ComponentExtensions::Invoke(owner, [this] { ++calls; }, 0.5f);
  // Half a second is 30 frames: nothing after 29, the call on the next, and 60 more to catch a
  // repeat.
  StepFrames(29);
  EXPECT_EQ(calls, 0);
  StepFrames(1);
  EXPECT_EQ(calls, 1);
  StepFrames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, AZeroDelayWaitsForTheNextFrame) {
  ComponentExtensions::Invoke(owner, [this] { ++calls; }, 0);
  EXPECT_EQ(calls, 0);
  StepFrames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, ADeactivatedOwnerNeverCallsEvenAfterReactivation) {
  ComponentExtensions::Invoke(owner, [this] { ++calls; }, 0.5f);
  StepFrames(10);
  owner.gameObject().SetActive(false);
  StepFrames(10);
  owner.gameObject().SetActive(true);
  // Only 20 frames of the delay were left, so 120 show that the call was dropped rather than
  // postponed.
  StepFrames(120);
  EXPECT_EQ(calls, 0);
}

TEST_F(InvokeTest, ADestroyedOwnerNeverCalls) {
  ComponentExtensions::Invoke(owner, [this] { ++calls; }, 0.1f);
  world.Destroy(owner.gameObject());
  StepFrames(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(InvokeTest, ThreeSecondsStartedAtTimeScaleZeroWaitUntilTheScaleIsRaised) {
  world.time().SetTimeScale(0);
  ComponentExtensions::Invoke(owner, [this] { ++calls; }, 3);
  StepFrames(600);
  EXPECT_EQ(calls, 0);
  world.time().SetTimeScale(1);
  // Three seconds are 180 frames, counted only from here because the 600 before added no game
  // time.
  StepFrames(179);
  EXPECT_EQ(calls, 0);
  StepFrames(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt
