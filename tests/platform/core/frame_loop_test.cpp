/*
 * Drives whole worlds through Step and checks what a frame does and in which order. Components,
 * phase hooks and actions posted from another thread write to journals or counters, which are
 * compared after the steps. The clock tests feed chosen real deltas through one table and read
 * back scaled, unscaled and fixed time. For work handed to another thread, BeginWork announces it
 * and PostCompletion delivers its result, and a frame can be told to wait in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/probe.h"
#include <thread>

#include "platform/log/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::kFrame;
using testing::StepFrames;

struct Thrower : Component {
  void Update() override { throw std::runtime_error("update failed"); }
};

struct Counter : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(FrameLoop, ACallbackThatThrowsIsLoggedAndTheNextCallbackStillRuns) {
  World world;
  LogCapture log;
  world.CreateGameObject("bad").AddComponent<Thrower>();
  Counter& after = world.CreateGameObject("good").AddComponent<Counter>();
  StepFrames(world, 2);
  // Two frames, two updates: the throw in the object made first ends neither its own frame nor the
  // next.
  EXPECT_EQ(after.updates, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in Update of bad (engine::(anonymous namespace)::Thrower): update failed"));
}

TEST(FrameLoop, PhasesRunInTheirOrder) {
  std::vector<std::string> journal;
  World world;
  world.CreateGameObject("c").AddComponent<testing::Probe>(journal, "c");
  // The hooks are added in a scrambled order, so the expected list can come only from the phases.
  // Only the first entry names std::pair; the others take their type from it.
  for (auto [phase, label] : {std::pair{FramePhase::Draw, "draw"}, {FramePhase::Input, "input"},
                              {FramePhase::EndOfFrame, "end"}, {FramePhase::PhysicsStep, "physics"},
                              {FramePhase::AfterUpdates, "after"}, {FramePhase::Tweens, "tweens"}}) {
    // The closure owns its string, because the loop's label is gone by the time the hook runs.
    world.hooks().Add(phase, [&journal, label = std::string(label)] { journal.push_back(label); });
  }
  // Adding the Probe has already journaled its Awake and OnEnable; only the frame counts here.
  journal.clear();
  world.Step(kFrame);
  EXPECT_THAT(journal, ElementsAre("input", "c.Start", "c.FixedUpdate", "physics", "c.Update", "tweens",
                                   "c.LateUpdate", "after", "draw", "end"));
}

TEST(FrameLoop, HookRemovedDuringTheWalkIsNotCalledAgain) {
  World world;
  int calls = 0;
  HookId second;
  // The id is read when the hook runs, by which time the line below has filled it. In the second
  // and third frames the other hook is already gone, and removing it again must do no harm.
  world.hooks().Add(FramePhase::Tweens, [&] { world.hooks().Remove(second); });
  second = world.hooks().Add(FramePhase::Tweens, [&] { ++calls; });
  StepFrames(world, 3);
  EXPECT_EQ(calls, 0);
}

// Journals its Update; idle whenever asked, and it may wake another.
struct Sleeper : Component {
  Sleeper(std::vector<std::string>& into, std::string name) : journal(into), label(std::move(name)) {}
  void Update() override {
    journal.push_back(label);
    if (wake) wake->SetUpdateIdle(false);
  }
  std::vector<std::string>& journal;
  std::string label;
  Sleeper* wake = nullptr;
};

TEST(FrameLoop, AnIdleUpdateIsPassedByAndRunsInItsOwnPlaceOnceWoken) {
  std::vector<std::string> journal;
  World world;
  Sleeper& a = world.CreateGameObject("a").AddComponent<Sleeper>(journal, "a");
  Sleeper& b = world.CreateGameObject("b").AddComponent<Sleeper>(journal, "b");
  Sleeper& c = world.CreateGameObject("c").AddComponent<Sleeper>(journal, "c");
  b.SetUpdateIdle(true);  // before its Start: it joins the list idle
  world.Step(kFrame);
  EXPECT_THAT(journal, ElementsAre("a", "c"));

  journal.clear();
  a.wake = &b;  // woken during the walk, before its turn
  world.Step(kFrame);
  EXPECT_THAT(journal, ElementsAre("a", "b", "c"));

  journal.clear();
  a.wake = nullptr;
  b.SetUpdateIdle(true);
  c.wake = &b;  // after its turn: the next frame
  world.Step(kFrame);
  EXPECT_THAT(journal, ElementsAre("a", "c"));
  journal.clear();
  world.Step(kFrame);
  EXPECT_THAT(journal, ElementsAre("a", "b", "c"));

  journal.clear();
  c.wake = nullptr;
  b.SetUpdateIdle(true);
  // Being idle is separate from being enabled, so switching off and on must not clear it.
  b.SetEnabled(false);
  b.SetEnabled(true);
  world.Step(kFrame);
  EXPECT_THAT(journal, ElementsAre("a", "c")) << "re-enabled, it is still idle";
}

// One run of the clock: a number of steps of realDelta seconds at timeScale, and the readings
// expected afterwards.
struct ClockCase {
  const char* name;
  float timeScale;
  float realDelta;
  int frames;
  double gameTime;
  double unscaledTime;
  int fixedSteps;
};

class Clocks : public ::testing::TestWithParam<ClockCase> {};

struct FixedCounter : Component {
  int steps = 0;
  float delta = 0;
  void FixedUpdate() override {
    ++steps;
    // Inside FixedUpdate deltaTime() reads the fixed step rather than the frame's delta.
    delta = world().time().deltaTime();
  }
};

TEST_P(Clocks, AdvanceByScaledUnscaledAndFixedTime) {
  const ClockCase& c = GetParam();
  World world;
  FixedCounter& fixed = world.CreateGameObject("f").AddComponent<FixedCounter>();
  world.time().SetTimeScale(c.timeScale);
  for (int i = 0; i < c.frames; ++i) world.Step(c.realDelta);
  EXPECT_NEAR(world.time().time(), c.gameTime, 1e-6);
  EXPECT_NEAR(world.time().unscaledTime(), c.unscaledTime, 1e-6);
  EXPECT_EQ(fixed.steps, c.fixedSteps);
  EXPECT_EQ(world.time().frameCount(), c.frames);
  // With no fixed step taken, delta still has its initial 0 and says nothing.
  if (c.fixedSteps > 0) {
    EXPECT_FLOAT_EQ(fixed.delta, world.time().fixedDeltaTime());
  }
}

// At kFrame, 60 frames are one second. A scale of 1.5 makes that 1.5 s of game time, which at 1/60
// s per fixed step is 90 steps; the clamped stall of 1/3 s gives 20.
INSTANTIATE_TEST_SUITE_P(
    All, Clocks,
    ::testing::Values(ClockCase{"one_step_per_frame", 1, kFrame, 60, 1, 1, 60},
                      ClockCase{"frozen", 0, kFrame, 60, 0, 1, 0},
                      ClockCase{"fast_army", 1.5f, kFrame, 60, 1.5, 1, 90},
                      // A 2 s stall counts as the longest accepted frame, not 120 physics steps.
                      ClockCase{"stall_is_clamped", 1, 2.0f, 1, 1.0 / 3.0, 1.0 / 3.0, 20}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FrameLoop, RealTimeIsTheWallClockSinceStart) {
  World world;
  world.time().SetTimeScale(0);
  // Neither the zero scale nor the clamp that shortens a 2 s frame for the other clocks touches
  // this one.
  world.Step(2.0f);
  EXPECT_DOUBLE_EQ(world.time().realtimeSinceStartup(), 2.0);
}

struct SystemProbe : WorldSystem {
  explicit SystemProbe(World&) { ++made; }
  static inline int made = 0;
};

TEST(FrameLoop, ASystemIsMadeOncePerWorld) {
  World world;
  // The counter is static and so shared between worlds; it restarts here, and one system in each
  // of the two worlds makes 2.
  SystemProbe::made = 0;
  SystemProbe& first = world.system<SystemProbe>();
  EXPECT_EQ(&world.system<SystemProbe>(), &first);
  World other;
  other.system<SystemProbe>();
  EXPECT_EQ(SystemProbe::made, 2);
}

TEST(FrameLoop, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  std::vector<std::string> journal;
  World world;
  world.CreateGameObject("c").AddComponent<testing::Probe>(journal, "c");
  StepFrames(world, 1);
  journal.clear();
  // Joined before the step, so the action is surely queued when the frame begins.
  std::thread([&] { world.mainThread().Post([&] { journal.push_back("posted"); }); }).join();
  world.Step(kFrame);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "posted");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(FrameLoop, FixedFramesWaitForWorkHandedToOtherThreads) {
  World world;
  world.SetWaitsForWork(true);
  bool done = false;
  // Announced before the thread starts, so the step cannot look before the work is known.
  world.mainThread().BeginWork();
  std::thread worker([&world, &done] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    world.mainThread().PostCompletion([&done] { done = true; });
  });
  world.Step(kFrame);
  // An EXPECT, not an ASSERT: a failure must still reach the join, since destroying a joinable
  // thread ends the program.
  EXPECT_TRUE(done) << "the frame waited for the worker instead of racing it";
  worker.join();
}

TEST(FrameLoop, LateWorkStopsBeingAwaitedAfterTheTimeout) {
  MainThreadQueue queue;
  queue.BeginWork();
  EXPECT_FALSE(queue.WaitForWork(std::chrono::milliseconds(10)));
  EXPECT_TRUE(queue.WaitForWork(std::chrono::milliseconds(10))) << "forgotten, not awaited again";
  int ran = 0;
  // No announced work is left for this completion to match, and it must be queued all the same.
  queue.PostCompletion([&ran] { ++ran; });
  queue.Drain();
  EXPECT_EQ(ran, 1) << "its completion still runs when it comes";
}

}  // namespace
}  // namespace engine
