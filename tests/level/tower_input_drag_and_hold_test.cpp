#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "foundation/assets_configuration.h"
#include "foundation/gameplay_configuration.h"
#include "level/path_input_fixture.h"
#include "platform/allocation_counter.h"
#include "units/player_unit.h"

namespace tt {
namespace {

using test::PathInputTest;

std::vector<engine::GradientKey> KeysOf(const ColorGradient& gradient) {
  std::vector<engine::GradientKey> keys;
  for (const ColorGradient::Key& key : gradient.Keys) keys.push_back({key.time, key.color});
  return keys;
}

bool SameKeys(const engine::ColorGradient& drawn, const ColorGradient& configured) {
  const std::vector<engine::GradientKey> expected = KeysOf(configured);
  if (drawn.keys().size() != expected.size()) return false;
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (drawn.keys()[i].time != expected[i].time || drawn.keys()[i].color != expected[i].color) return false;
  return true;
}

TEST_F(PathInputTest, ADrawnRouteWalksBackByLeavingAndReturningAndIsTracedThenSent) {
  const glm::vec3 lift(0, 0.5f, 0);
  Press(At(*start));
  EXPECT_TRUE(Selected(*start));
  EXPECT_TRUE(input->lineRenderer->enabled());
  ASSERT_EQ(Line().size(), 2u) << "the start's vertex and the finger's";

  Drag(At(*tower));
  EXPECT_TRUE(Selected(*tower));
  EXPECT_TRUE(tower->InCurrentPath);
  ASSERT_EQ(Line().size(), 3u);
  EXPECT_EQ(Line()[1], At(*tower) + lift);
  EXPECT_TRUE(SameKeys(input->lineRenderer->colorGradient, AssetsConfiguration::instance().NormalInputLineColor));
  Drag(At(*tower) + glm::vec3(0.3f, 0, 0));
  EXPECT_TRUE(Selected(*tower)) << "lingering on a point just added keeps it";

  // Off the tower and back onto it: the tower leaves the route, its vertex becomes the finger's.
  Drag(Beside(*tower));
  Drag(At(*tower));
  EXPECT_FALSE(Selected(*tower));
  EXPECT_FALSE(tower->InCurrentPath);
  ASSERT_EQ(Line().size(), 2u);
  EXPECT_NE(Line()[1], At(*tower) + lift) << "the last vertex follows the finger over the ground";
  EXPECT_NEAR(Line()[1].y, 0.5f, 1e-4f);

  // Still over it, it is not taken back at once; after leaving once more it is.
  Drag(At(*tower) + glm::vec3(0.3f, 0, 0));
  EXPECT_FALSE(Selected(*tower));
  Drag(Beside(*tower));
  Drag(At(*tower));
  EXPECT_TRUE(Selected(*tower));

  // Backtracking stops at the first point.
  Drag(Beside(*tower));
  Drag(At(*tower));
  Drag(Beside(*start));
  Drag(At(*start));
  EXPECT_TRUE(Selected(*start));
  EXPECT_EQ(Line().size(), 2u);

  // Straight to the enemies by the shortcut: a perfect route, drawn in the perfect colours.
  Drag(At(*enemies));
  EXPECT_TRUE(Selected(*enemies));
  EXPECT_TRUE(SameKeys(input->lineRenderer->colorGradient, AssetsConfiguration::instance().PerfectInputLineColor));
  Drag(Beside(*enemies));
  Drag(At(*enemies));
  EXPECT_FALSE(Selected(*enemies)) << "backtracked off the enemies";
  Drag(Beside(*tower));
  Drag(At(*tower));
  EXPECT_TRUE(Selected(*tower));

  // Released on the tower, which neighbours the enemies: they are appended and the marker runs.
  Lift();
  EXPECT_TRUE(input->PerfectParticle->activeSelf());
  EXPECT_TRUE(Line().empty());
  for (const PathPoint* point : {start, tower, enemies}) {
    EXPECT_FALSE(Selected(*point)) << point->name();
    EXPECT_FALSE(point->InCurrentPath) << point->name();
  }
  EXPECT_EQ(level->State, LevelState::WaitingForPath) << "the route is handed over once traced";

  // While the marker runs, a new gesture does nothing.
  Press(At(*start));
  Drag(At(*tower));
  EXPECT_TRUE(Line().empty());
  EXPECT_FALSE(Selected(*start));
  Lift();

  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::MovingOnPath; }, 5));
  const std::vector<engine::Ref<PathPoint>> route{*start, *tower, *enemies};
  EXPECT_EQ(level->Path, route);
  EXPECT_EQ(level->PlayerUnits.size(), 1u) << "the army itself; the two reward soldiers wait at the enemies";
  EXPECT_EQ(enemies->NumberOfUnitsInside(), 2);
  EXPECT_TRUE(input->PerfectParticle->activeSelf()) << "it lingers a moment";
  Step(30);
  EXPECT_FALSE(input->PerfectParticle->activeSelf());
}

TEST_F(PathInputTest, GesturesThatEndWithoutARouteLeaveNothingBehind) {
  struct Case {
    std::string name;
    std::vector<glm::vec3> touches;  // pressed on the first, dragged over the rest, then released
  };
  const std::vector<Case> cases{
      {"a press and release on the start", {At(*start)}},
      {"the start left and touched again", {At(*start), Beside(*start), At(*start)}},
      {"a route walked back to the start", {At(*start), At(*tower), Beside(*tower), At(*tower)}},
      {"a press on a point without soldiers", {At(*tower), At(*enemies)}},
      {"a press on open ground", {Beside(*start), At(*start), At(*tower)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(c.touches.front());
    for (std::size_t i = 1; i < c.touches.size(); ++i) Drag(c.touches[i]);
    Lift();
    EXPECT_TRUE(Line().empty() || !input->lineRenderer->enabled());
    EXPECT_FALSE(input->PerfectParticle->activeSelf());
    for (const PathPoint* point : {start, tower, enemies}) {
      EXPECT_FALSE(Selected(*point)) << point->name();
      EXPECT_FALSE(point->InCurrentPath) << point->name();
    }
    Step(60);
    EXPECT_EQ(level->State, LevelState::WaitingForPath);
    EXPECT_TRUE(level->Path.empty());
    EXPECT_EQ(start->NumberOfUnitsInside(), 1);
  }
}

TEST_F(PathInputTest, ARestartInTheMiddleOfAGestureOrATraceLeavesTheNewStageToANewGesture) {
  const auto restart = [&] {
    game->RestartLevel();
    Step();  // the old stage goes; the new one is in play a frame later
    ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
    FindPoints();
  };
  for (const bool traced : {false, true}) {
    SCOPED_TRACE(traced ? "while the marker runs" : "while the finger is down");
    Press(At(*start));
    Drag(At(*tower));
    if (traced) Lift();
    restart();
    if (!traced) Lift();
    Step();
    EXPECT_TRUE(Line().empty());
    EXPECT_FALSE(input->PerfectParticle->activeSelf());
    EXPECT_EQ(level->State, LevelState::WaitingForPath);

    Press(At(*start));
    Drag(At(*tower));
    EXPECT_TRUE(Selected(*tower));
    Lift();
    ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::MovingOnPath; }, 5));
    EXPECT_EQ(level->Path.front().Get(), start);
    restart();
  }
}

// Frames of a gesture that change no route: the finger wanders over the ground and over points it
// cannot add. (Showing or hiding a ring is an engine activation, which may allocate.)
TEST_F(PathInputTest, AFingerMovingWithoutChangingTheRouteAllocatesNothing) {
  Press(At(*start));
  Drag(At(*tower));
  const auto wander = [&] {
    for (int round = 0; round < 3; ++round) {
      Drag(Beside(*tower));
      Drag(Beside(*start));
      Drag(At(*start));
      Drag(Beside(*enemies) + glm::vec3(0, 0, 1));
      Step();
    }
  };
  wander();  // the first time, lists grow to what a route needs
  Step(180);  // and the towers' sparkles to as many as they keep alive
  const long before = engine::testing::AllocationCount();
  wander();
  EXPECT_EQ(engine::testing::AllocationCount() - before, 0);
  EXPECT_TRUE(Selected(*tower));
}

// The marker's speed over frame n (from 1) is n + 1 steps of acceleration times the frame time,
// capped at the top speed.
TEST_F(PathInputTest, TheMarkerAcceleratesToItsTopSpeed) {
  struct Case {
    float acceleration;
    float topSpeed;
    std::vector<std::pair<int, float>> speedAtFrame;  // units per second
  };
  const Case cases[] = {
      {10, 20, {{1, 0.333f}, {2, 0.5f}, {30, 5.167f}, {59, 10}}},
      {60, 3, {{1, 2}, {2, 3}, {20, 3}}},
  };
  GameplayConfiguration& config = GameplayConfiguration::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.acceleration << " up to " << c.topSpeed);
    config.PerfectParticleAcceleration = c.acceleration;
    config.PerfectParticleSpeed = c.topSpeed;
    Press(At(*start));
    Drag(At(*tower));
    Lift();
    const engine::Transform& marker = input->PerfectParticle->transform();
    glm::vec3 before = At(*start) + glm::vec3(0, 1, 0);
    std::vector<float> speeds{glm::distance(marker.position(), before) * 60};
    while (static_cast<int>(speeds.size()) < 60) {
      before = marker.position();
      Step();
      speeds.push_back(glm::distance(marker.position(), before) * 60);
    }
    for (const auto& [frame, speed] : c.speedAtFrame) EXPECT_NEAR(speeds[static_cast<std::size_t>(frame - 1)], speed, 0.01f) << frame;
    ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::MovingOnPath; }, 20));
    // Back to a waiting army for the next case.
    level->State = LevelState::WaitingForPath;
    level->Path.clear();
    Step(30);
  }
}

}  // namespace
}  // namespace tt
