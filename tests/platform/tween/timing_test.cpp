/*
 * Steps a world in 60 Hz frames and checks when tweens start, advance, loop, pause, end and leave
 * the system. A test sets up its tween or delayed call first, then steps to just before a
 * boundary, onto it and past it, reading the animated value, the callback count and the tween
 * handle in between. Values that must be hit exactly, such as ends, are compared with equality,
 * while values on the way get a tolerance. Two parameterised suites hold the cases that differ in
 * numbers alone: loop types and the clock of a delayed call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/tween/delayed_call.h"
#include "platform/tween/transform_tweens.h"
#include "case_name.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;
using testing::TweenTest;

TEST_F(TweenTest, MoveLandsExactlyOnItsEndAtTheDurationAndCompletesOnce) {
  const glm::vec3 start{1, 2, 3};
  const glm::vec3 end{4, -5, 6.5f};
  transform.SetPosition(start);
  int completions = 0;
  // The handle does not keep a finished tween going: it tests true while the tween runs and false
  // once it has completed.
  Ref<Tween> tween = MoveTo(transform, end, 1).OnComplete([&] { ++completions; });

  Frames(30);
  // Half the time under OutQuad is 1 - (1 - 0.5)^2 = 0.75 of the way.
  ExpectNear(transform.position(), start + (end - start) * 0.75f);  // OutQuad unless told otherwise
  // 59 of the 60 frames have run after this, so the tween must be close to the end but neither on
  // it nor complete.
  Frames(29);
  EXPECT_NE(transform.position(), end);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tween);

  Frames(1);
  // Equality without tolerance: the last frame must give the end value itself, not a sum that
  // rounding left beside it.
  EXPECT_EQ(transform.position(), end);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween);
  EXPECT_EQ(tweens.Count(), 0);
  Frames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
  MoveTo(transform, {0, 0, 10}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  // 0.25 s, half of the delay.
  Frames(15);
  EXPECT_EQ(transform.position(), glm::vec3(0));
  transform.SetPosition({10, 0, 0});  // the game moves it while the tween waits

  Frames(15);
  ExpectNear(transform.position(), {10, 0, 0});
  Frames(30);
  // Halfway from (10, 0, 0) to (0, 0, 10). A start value read at creation would give (0, 0, 5)
  // here.
  ExpectNear(transform.position(), {5, 0, 5});
  Frames(30);
  EXPECT_EQ(transform.position(), glm::vec3(0, 0, 10));
}

TEST_F(TweenTest, GameTimeTweenStandsStillAtTimeScaleZeroWhileRealTimeOneRuns) {
  float real = 0;
  Ref<Tween> game = AnimateValue(1, 0.5f).SetEase(Ease::Linear);
  tweens.To<float>([&] { return real; }, [&](float v) { real = v; }, 1, 0.5f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // Set before the first frame, so the game-time tween gets no time at all and its elapsed time
  // can be compared with exactly 0.
  world.time().SetTimeScale(0);

  Frames(15);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
  Frames(15);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(game->Elapsed(), 0);

  world.time().SetTimeScale(1);
  // 0.25 s of the 0.5 s duration. The value is at one half, so the 30 frames spent at scale zero
  // are not caught up on.
  Frames(15);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// Expected values of a tween from 0 to 10 with two one-second loops, read after 60, 90 and 120
// frames.
struct LoopCase {
  const char* name;
  LoopType type;
  float atFirstLoopEnd;
  float halfWayThroughSecond;
  float atEnd;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type; a failing row is then shown by its name.
void PrintTo(const LoopCase& row, std::ostream* out) { *out << row.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValuesAtTheLoopBoundaries) {
  const LoopCase& loop = GetParam();
  int completions = 0;
  AnimateValue(10, 1).SetEase(Ease::Linear).SetLoops(2, loop.type).OnComplete([&] { ++completions; });

  // On the boundary itself Restart already shows the start of the second loop, 0, while Yoyo and
  // Incremental stand at 10.
  Frames(60);
  EXPECT_NEAR(value, loop.atFirstLoopEnd, 1e-4f);
  Frames(30);
  EXPECT_NEAR(value, loop.halfWayThroughSecond, 1e-4f);
  // Frame 119 of 120: the end of the first loop must not have counted as a completion.
  Frames(29);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(value, loop.atEnd);
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 0, 5, 10},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 10, 5, 0},
                                           LoopCase{"Incremental", LoopType::Incremental, 10, 15, 20}),
                         testing::CaseName());

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilledWithComplete) {
  int completions = 0;
  Ref<Tween> tween = AnimateValue(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    ++completions;
  });
  EXPECT_TRUE(std::isinf(tween->Duration()));

  Frames(630);  // half way through the eleventh loop, a forward one
  EXPECT_TRUE(tween);
  EXPECT_NEAR(value, 5, 1e-3f);
  EXPECT_EQ(completions, 0);

  // The eleventh loop runs forward, so completing it lands on 10 rather than back on 0.
  tween->Kill(true);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayResumesIt) {
  Ref<Tween> tween = AnimateValue(10, 1).SetEase(Ease::Linear).SetLoops(3);
  // The duration covers all loops: 3 x 1 s.
  EXPECT_EQ(tween->Duration(), 3);
  Frames(30);

  tween->Pause();
  Frames(30);
  EXPECT_NEAR(value, 5, 1e-4f);
  EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-5f);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_FALSE(tween->IsPlaying());

  tween->Play();
  Frames(60);
  EXPECT_NEAR(value, 5, 1e-4f);
  // 0.5 s before the pause plus 1 s after it. The value is 5 both times, so the elapsed time is
  // what shows that a loop has passed.
  EXPECT_NEAR(tween->Elapsed(), 1.5f, 1e-5f);
  EXPECT_TRUE(tween->IsPlaying());
}

struct DelayedCallCase {
  const char* name;
  bool realTime;
  float timeScale;
  // Frame at which 0.5 s have passed on the chosen clock: 30 at full speed, 60 at half speed.
  int firingFrame;
};

void PrintTo(const DelayedCallCase& row, std::ostream* out) { *out << row.name; }

class DelayedCallClock : public TweenTest, public ::testing::WithParamInterface<DelayedCallCase> {};

TEST_P(DelayedCallClock, FiresOnceWhenItsClockReachesTheDelay) {
  world.time().SetTimeScale(GetParam().timeScale);
  int calls = 0;
  DelayedCall(world, 0.5f, [&] { ++calls; }, GetParam().realTime);

  Frames(GetParam().firingFrame - 1);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(60);
  EXPECT_EQ(calls, 1);
  // The pending call is counted among the tweens, so it has to be gone after firing.
  EXPECT_EQ(tweens.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tween, DelayedCallClock,
                         ::testing::Values(DelayedCallCase{"GameTime", false, 1, 30},
                                           DelayedCallCase{"HalfSpeedGameTime", false, 0.5f, 60},
                                           DelayedCallCase{"RealTimeWhilePaused", true, 0, 30}),
                         testing::CaseName());

}  // namespace
}  // namespace engine
