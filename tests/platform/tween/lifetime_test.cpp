/*
 * Checks how tweens end early: by a kill, by the destruction of their target, or by an exception
 * in a callback. The tests advance the world frame by frame, 60 frames to a second, and then
 * compare values, completion counts and the number of tweens left. Several callbacks create or
 * kill tweens while the tweens are being updated, which must neither disturb the others nor revive
 * a killed one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "platform/log/log_capture.h"
#include "platform/tween/transform_tweens.h"
#include "case_name.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;
using testing::TweenTest;

// The position, scale and completions are what the target should show right after the kill and
// still show later.
struct KillCase {
  const char* name;
  bool complete;
  glm::vec3 position;
  glm::vec3 scale;
  int completions;
};

void PrintTo(const KillCase& row, std::ostream* out) { *out << row.name; }

// Uses WithParamInterface because TweenTest already brings gtest's Test base, and TestWithParam
// would add a second one.
class KillByTarget : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillByTarget, StopsEveryTweenOfTheTargetAndNoOther) {
  const KillCase& kill = GetParam();
  GameObject& other = world.CreateGameObject("other");
  int completions = 0;
  MoveTo(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  ScaleTo(transform, 2, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Ref<Tween> untouched = MoveTo(other.transform(), {10, 0, 0}, 1);
  // Half of the one-second duration: the linear move stands at 5 of 10, and the scale at 1.5
  // between 1 and 2.
  Frames(30);

  tweens.KillAll(object.Id(), kill.complete);
  ExpectNear(transform.position(), kill.position);
  ExpectNear(transform.localScale(), kill.scale);
  EXPECT_EQ(completions, kill.completions);
  EXPECT_EQ(tweens.Count(), 1);
  EXPECT_TRUE(untouched);

  // The second half shows that the killed tweens stay still while the other object's move reaches
  // its end.
  Frames(30);
  ExpectNear(transform.position(), kill.position);
  EXPECT_EQ(completions, kill.completions);
  EXPECT_EQ(other.transform().position(), glm::vec3(10, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Tween, KillByTarget,
                         ::testing::Values(KillCase{"WhereTheyAre", false, {5, 0, 0}, glm::vec3(1.5f), 0},
                                           KillCase{"Completed", true, {10, 0, 0}, glm::vec3(2), 2}),
                         testing::CaseName());

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutItsSetterOrOnComplete) {
  int sets = 0;
  int completions = 0;
  // The id ties this plain value tween to the object; the setter alone gives no hint of a target.
  tweens.To<float>([] { return 0.0f; }, [&](float) { ++sets; }, 1, 1, object.Id()).OnComplete([&] {
    ++completions;
  });
  MoveTo(transform, {10, 0, 0}, 1).OnComplete([&] { ++completions; });
  // A paused tween has to go with its target too, or the final count would not be 0.
  ScaleTo(transform, 2, 1).Pause();
  Frames(10);

  world.Destroy(object);  // gone at the end of this frame
  Frames(1);
  // Read after the frame that destroys the object, since the setter may still run during that
  // frame.
  const int setsBeforeDestruction = sets;
  Frames(60);
  EXPECT_EQ(sets, setsBeforeDestruction);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, CallbacksDuringTheFrameMayCreateAndKillTweens) {
  float killedValue = 0;
  float createdValue = 0;
  int createdCompletions = 0;
  Ref<Tween> killed;
  AnimateValue(1, 0.5f).OnComplete([&] {
    // The reference is filled after this lambda is made. Capturing it by reference lets the
    // callback see the tween assigned below.
    killed->Kill();
    tweens.To<float>([&] { return createdValue; }, [&](float v) { createdValue = v; }, 1, 0.5f).OnComplete([&] {
      ++createdCompletions;
    });
  });
  killed = tweens.To<float>([&] { return killedValue; }, [&](float v) { killedValue = v; }, 1, 1);
  // A setter that kills its own tween and the next one of its target mid-frame.
  GameObject& other = world.CreateGameObject("other");
  const auto killEverythingOfOther = [&](float v) {
    if (v > 0.5f) tweens.KillAll(other.Id());
  };
  tweens.To<float>([] { return 0.0f; }, killEverythingOfOther, 1, 1, other.Id());
  MoveTo(other.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);

  Frames(30);
  const float killedAt = killedValue;
  EXPECT_FALSE(killed);
  // Just the tween made in OnComplete is left: its creator has finished, that callback killed one,
  // and the setter ended both tweens of the other object.
  EXPECT_EQ(tweens.Count(), 1);
  EXPECT_EQ(createdValue, 0);  // made during the tweens phase: moves from the next frame on

  Frames(30);
  EXPECT_EQ(killedValue, killedAt);
  EXPECT_EQ(createdValue, 1);
  EXPECT_EQ(createdCompletions, 1);
  // The move was killed on its way, so it never reaches 10.
  EXPECT_LT(other.transform().position().x, 10);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, OnCompleteOfAKillOutsideTheFrameMayKillAndCreateTweens) {
  float spawned = 0;
  Ref<Tween> sibling = ScaleTo(transform, 2, 1);
  Ref<Tween> tween = MoveTo(transform, {1, 0, 0}, 1).OnComplete([&] {
    // This tween and its sibling share the target, so the call also covers the tween whose
    // completion is running.
    tweens.KillAll(object.Id());
    tweens.To<float>([&] { return spawned; }, [&](float v) { spawned = v; }, 1, 0.5f);
  });

  // With true the move jumps to its end and OnComplete runs within this call, before any frame.
  tween->Kill(true);
  EXPECT_EQ(transform.position(), glm::vec3(1, 0, 0));
  EXPECT_FALSE(tween);
  EXPECT_FALSE(sibling);
  EXPECT_EQ(tweens.Count(), 1);
  Frames(30);
  EXPECT_EQ(spawned, 1);
}

TEST_F(TweenTest, ExceptionInOnCompleteIsLoggedAndTheOtherTweensRunOn) {
  LogCapture capture;
  float sameFrame = 0;
  float longer = 0;
  int completions = 0;
  // Due in the same frame as the next tween and created before it, so an escaping exception could
  // keep that one from finishing.
  AnimateValue(1, 0.5f).OnComplete([] { throw std::runtime_error("celebration failed"); });
  tweens.To<float>([&] { return sameFrame; }, [&](float v) { sameFrame = v; }, 1, 0.5f).OnComplete([&] {
    ++completions;
  });
  tweens.To<float>([&] { return longer; }, [&](float v) { longer = v; }, 1, 1);

  Frames(30);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "celebration failed"));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.Count(), 1);
  Frames(30);
  EXPECT_EQ(longer, 1);
}

TEST_F(TweenTest, ThrowingSetterIsLoggedAndKillsOnlyItsTween) {
  LogCapture capture;
  int completions = 0;
  // The setter works until the value passes 0.5, so the tween fails midway. It is removed without
  // completing, which is why OnComplete stays silent.
  tweens.To<float>([] { return 0.0f; }, [](float v) { if (v > 0.5f) throw std::runtime_error("bad fill"); }, 1, 1)
      .OnComplete([&] { ++completions; });
  AnimateValue(1, 1);

  Frames(60);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad fill"));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(tweens.Count(), 0);
}

}  // namespace
}  // namespace engine
