/*
 * Checks that a bounce visibly changes the scale of a soldier's model and then leaves it at
 * exactly the resting scale, also when another bounce or a return to the pool cuts it short. The
 * fixture's resting scale differs from 1, so a bounce that ended at 1 would fail. Each row of the
 * table names a first bounce and what interrupts it; one test body plays them all.
 */
#include "units/visual_bounce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <glm/geometric.hpp>

#include "level_fixture.h"
#include "platform/tween/case_name.h"

namespace tt {
namespace {

using Kind = VisualBounce::Kind;

class VisualBounceTest : public test::LevelTest {
 protected:
  glm::vec3 Scale(const PlayerUnit& unit) const { return unit.Visual->transform().localScale(); }
};

TEST_F(VisualBounceTest, TheStartingArmyStandsAtItsRestingSize) {
  // Set before Play, which spawns the starting army from it.
  game->Progress.startingUnits = 5;
  Play();
  ASSERT_EQ(level->PlayerUnits.size(), 5u);
  // The step is in the loop's last part, so the first look comes before any further frame has run.
  for (int frame = 0; frame < 3; ++frame, Step()) {
    for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) {
      EXPECT_EQ(unit->Bounce->playing(), Kind::None);
      EXPECT_EQ(Scale(*unit), kVisualScale);
    }
  }
}

// What happens to a bounce part way through, and where the model must end.
enum class Interruption { None, SameAgain, Other, BackToPool };

struct BounceCase {
  const char* name;
  Kind kind;
  Interruption interruption;
};
// Without this, GoogleTest would print the row as raw bytes.
void PrintTo(const BounceCase& row, std::ostream* out) { *out << row.name; }

class Bounces : public VisualBounceTest, public ::testing::WithParamInterface<BounceCase> {};

// Frames of an uneven length, so no frame lands on the end of a bounce by luck.
TEST_P(Bounces, TheModelMovesAndComesBackExactlyToItsRestingScale) {
  const BounceCase& row = GetParam();
  Play();
  PlayerUnit& unit = SpawnInto(*start);
  VisualBounce& bounce = *unit.Bounce;
  (row.kind == Kind::PopIn ? bounce.PopIn() : bounce.Squash());
  float farthest = 0;
  // Both start outside the expected range, so the first sample replaces them.
  float smallest = 10;
  float largest = 0;
  // Eight frames of 1/47 are about 0.17 seconds, which leaves the bounce part way through for the
  // interruption below. Each sample is taken before its step, so the first shows the scale the
  // call itself left.
  for (int frame = 0; frame < 8; ++frame) {
    farthest = std::max(farthest, glm::length(Scale(unit) - kVisualScale));
    // Divided by the resting height, so 1 means at rest: the limit of 0.5 below is a y of 0.725.
    smallest = std::min(smallest, Scale(unit).y / kVisualScale.y);
    largest = std::max(largest, Scale(unit).y / kVisualScale.y);
    world.Step(1.0f / 47);
  }
  EXPECT_GT(farthest, 0.1f) << "it visibly moves";
  if (row.kind == Kind::PopIn) {
    EXPECT_LT(smallest, 0.5f) << "it grows in from small";
    EXPECT_GT(largest, 1.03f) << "and a little past its size";
  }
  switch (row.interruption) {
    case Interruption::None:
      break;
    case Interruption::SameAgain:
      (row.kind == Kind::PopIn ? bounce.PopIn() : bounce.Squash());
      break;
    case Interruption::Other:
      (row.kind == Kind::PopIn ? bounce.Squash() : bounce.PopIn());
      break;
    case Interruption::BackToPool:
      unit.RemoveUnit(true);
      // Checked before another frame runs, so going back to the pool must itself restore the
      // scale.
      EXPECT_EQ(Scale(unit), kVisualScale) << "a pooled soldier comes out at its size";
      break;
  }
  // Forty frames, about 0.85 seconds, let whichever bounce is now playing run out.
  for (int frame = 0; frame < 40; ++frame) world.Step(1.0f / 47);
  EXPECT_EQ(bounce.playing(), Kind::None);
  EXPECT_EQ(Scale(unit), kVisualScale);
}

// A figure at rest is passed by each frame until a bounce wakes it.
TEST_F(VisualBounceTest, ABounceLongAfterTheLastOnePlaysOutAgain) {
  Play();
  PlayerUnit& unit = SpawnInto(*start);
  VisualBounce& bounce = *unit.Bounce;
  // The second round starts from a figure that has bounced once and then rested for many frames.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int frame = 0; frame < 40; ++frame) world.Step(1.0f / 47);
    bounce.Squash();
    world.Step(1.0f / 47);
    world.Step(1.0f / 47);
    EXPECT_NE(Scale(unit), kVisualScale) << "it moves";
    for (int frame = 0; frame < 40; ++frame) world.Step(1.0f / 47);
    EXPECT_EQ(bounce.playing(), Kind::None);
    EXPECT_EQ(Scale(unit), kVisualScale);
  }
}

// Rows differ in the first bounce as well as the interruption, since the limits for growing in
// apply to PopIn alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bounces,
    ::testing::Values(BounceCase{"PopIn", Kind::PopIn, Interruption::None},
                      BounceCase{"Squash", Kind::Squash, Interruption::None},
                      BounceCase{"PopInAgainMidway", Kind::PopIn, Interruption::SameAgain},
                      BounceCase{"SquashOverAPopIn", Kind::PopIn, Interruption::Other},
                      BounceCase{"PopInOverASquash", Kind::Squash, Interruption::Other},
                      BounceCase{"PopInBackToThePool", Kind::PopIn, Interruption::BackToPool},
                      BounceCase{"SquashBackToThePool", Kind::Squash, Interruption::BackToPool}),
    engine::testing::CaseName());

}  // namespace
}  // namespace tt
