/*
 * Checks when coroutines started on a component resume and what ends them early. The Runner
 * coroutines append the world's frame count at the steps they reach, and the tests start them,
 * step the world in frames of 1/60 s and compare the recorded numbers. A routine that was ended
 * early leaves its later numbers out, and a routines().size() of 0 means the world no longer holds
 * any.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/probe.h"
#include "platform/log/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::StepFrames;

// Runs the routine a test hands it and records the frames at which its steps happen.
class Runner : public Component {
 public:
  std::vector<std::int64_t> frames;

  void Note() { frames.push_back(world().time().frameCount()); }

  Routine WaitFramesTwice() {
    Note();
    co_await NextFrame();
    Note();
    co_await NextFrame();
    Note();
  }
  Routine WaitGameSeconds(float seconds) {
    co_await Seconds(seconds);
    Note();
  }
  Routine WaitRealSeconds(float seconds) {
    co_await RealSeconds(seconds);
    Note();
  }
  // Taken by reference so that a test can flip the flag during the wait. The coroutine keeps only
  // the reference, so the caller's variable has to live for as long as the routine may test it.
  Routine WaitUntil(const bool& flag) {
    co_await Until([&flag] { return flag; });
    Note();
  }
  Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

class Routines : public ::testing::Test {
 protected:
  World world;
  // Declared after world because its initializer creates the object in it.
  Runner& runner = world.CreateGameObject("runner").AddComponent<Runner>();
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenOncePerFrame) {
  StepFrames(world, 1);
  // One step has made the frame count 1, and the part before the first wait runs inside
  // StartRoutine, so 1 is noted before the call returns. The three steps below add 2 and 3, and
  // the last has nothing left to resume.
  runner.StartRoutine(runner.WaitFramesTwice());
  EXPECT_THAT(runner.frames, ElementsAre(1));
  StepFrames(world, 3);
  EXPECT_THAT(runner.frames, ElementsAre(1, 2, 3));
  EXPECT_EQ(world.routines().size(), 0) << "finished routines are freed";
}

struct WaitCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  float timeScale;
  bool realTime;
  float seconds;
  int framesUntilDone;  // -1: never within 300 frames
};

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, EndAtTheRightFrame) {
  const WaitCase& c = GetParam();
  world.time().SetTimeScale(c.timeScale);
  runner.StartRoutine(c.realTime ? runner.WaitRealSeconds(c.seconds) : runner.WaitGameSeconds(c.seconds));
  // Ends as soon as the routine notes its frame; the limit of 300 keeps the case that never
  // finishes from looping forever.
  for (int frame = 1; frame <= 300 && runner.frames.empty(); ++frame) world.Step(testing::kFrame);
  if (c.framesUntilDone < 0) {
    EXPECT_TRUE(runner.frames.empty());
  } else {
    EXPECT_THAT(runner.frames, ElementsAre(c.framesUntilDone));
  }
}

// At 60 frames a second, 0.5 s takes 30 frames, and so does 1 s at double speed. A wait of zero or
// less still costs one frame. A time scale of 0 holds up game seconds for good but leaves real
// seconds running.
INSTANTIATE_TEST_SUITE_P(
    All, RoutineWaits,
    ::testing::Values(WaitCase{"half_a_second", 1, false, 0.5f, 30}, WaitCase{"zero_waits_a_frame", 1, false, 0, 1},
                      WaitCase{"negative_waits_a_frame", 1, false, -1, 1},
                      WaitCase{"double_speed", 2, false, 1, 30}, WaitCase{"frozen_game_time", 0, false, 0.1f, -1},
                      WaitCase{"real_time_ignores_scale", 0, true, 0.5f, 30}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Routines, UntilTestsFromTheNextFrame) {
  bool flag = true;
  runner.StartRoutine(runner.WaitUntil(flag));
  // The flag is already true, yet the start does not go past the wait; the first note comes in
  // frame 1.
  EXPECT_TRUE(runner.frames.empty());
  StepFrames(world, 1);
  EXPECT_THAT(runner.frames, ElementsAre(1));

  bool later = false;
  runner.StartRoutine(runner.WaitUntil(later));
  // These are frames 2 to 6 with the flag still false, so the note falls in the next step, frame
  // 7.
  StepFrames(world, 5);
  later = true;
  StepFrames(world, 1);
  EXPECT_THAT(runner.frames, ElementsAre(1, 7));
}

TEST_F(Routines, OwnerDeactivatedNeverResumesEvenAfterReactivation) {
  runner.StartRoutine(runner.WaitGameSeconds(0.1f));
  runner.gameObject().SetActive(false);
  runner.gameObject().SetActive(true);  // in the same frame, before the routine was looked at
  // 60 frames are a full second against a wait of 0.1 s, so an empty list cannot mean that the
  // routine is merely late.
  StepFrames(world, 60);
  EXPECT_TRUE(runner.frames.empty());
  EXPECT_EQ(world.routines().size(), 0);
}

TEST_F(Routines, ParentDeactivationEndsTheRoutinesOfChildren) {
  GameObject& parent = world.CreateGameObject("parent");
  Runner& child = world.CreateGameObject("child", &parent.transform()).AddComponent<Runner>();
  child.StartRoutine(child.WaitFramesTwice());
  parent.SetActive(false);
  parent.SetActive(true);
  StepFrames(world, 3);
  // The 0 was noted inside StartRoutine, before the parent went inactive; no step after it resumes
  // the routine.
  EXPECT_THAT(child.frames, ElementsAre(0));
}

TEST_F(Routines, DisablingTheComponentAloneKeepsItsRoutines) {
  runner.StartRoutine(runner.WaitFramesTwice());
  // Unlike deactivating the object, this leaves the routine running, so it still notes frames 1
  // and 2.
  runner.SetEnabled(false);
  StepFrames(world, 2);
  EXPECT_THAT(runner.frames, ElementsAre(0, 1, 2));
}

TEST_F(Routines, DestroyedOwnerEndsItsRoutines) {
  runner.StartRoutine(runner.WaitGameSeconds(0.1f));
  world.Destroy(runner.gameObject());
  StepFrames(world, 30);
  EXPECT_EQ(world.routines().size(), 0);
}

TEST_F(Routines, StopEndsOneRoutineAndStopAllEndsEvery) {
  const RoutineId first = runner.StartRoutine(runner.WaitGameSeconds(0.1f));
  runner.StartRoutine(runner.WaitGameSeconds(0.2f));
  runner.StopRoutine(first);
  // The stopped routine would have noted frame 6. The other one finishes its 0.2 s at frame 12,
  // within these 13 steps.
  StepFrames(world, 13);
  EXPECT_THAT(runner.frames, ElementsAre(12));

  runner.StartRoutine(runner.WaitGameSeconds(0.1f));
  runner.StopAllRoutines();
  // 20 frames are more than the 0.1 s wait needs, so a list that still holds only 12 shows the
  // routine was dropped.
  StepFrames(world, 20);
  EXPECT_THAT(runner.frames, ElementsAre(12));
}

TEST_F(Routines, InactiveOwnerCannotStartOne) {
  LogCapture log;
  runner.gameObject().SetActive(false);
  // A refused start returns the default id and does not run the body even to its first wait, which
  // would have noted frame 0.
  EXPECT_EQ(runner.StartRoutine(runner.WaitFramesTwice()), RoutineId{});
  EXPECT_TRUE(runner.frames.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "runner is inactive"));
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndEndsWhileOthersGoOn) {
  LogCapture log;
  runner.StartRoutine(runner.Throw());
  runner.StartRoutine(runner.WaitFramesTwice());
  // Throw fails in the first of these steps; the routine started after it still notes frames 1 and
  // 2.
  StepFrames(world, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a routine of runner (engine::(anonymous namespace)::Runner): boom"));
  EXPECT_THAT(runner.frames, ElementsAre(0, 1, 2));
  EXPECT_EQ(world.routines().size(), 0);
}

}  // namespace
}  // namespace engine
