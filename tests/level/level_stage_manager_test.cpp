/*
 * Checks how GetPath looks up the curve between two path points. Connections lists the points in
 * pairs, and pair k belongs to Paths[k]; a lookup against the listed order finds the same curve
 * and reports the direction as not normal.
 */
#include "level/level_stage_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/world.h"

namespace tt {
namespace {

struct CurveCase {
  int from;
  int to;
  int curve;  // -1: none
  bool normalDirection;
};

class GetPathTest : public ::testing::TestWithParam<CurveCase> {
 protected:
  GetPathTest() {
    // Pairs (0,1), (1,2), (1,3), then (2,1) again: the first listing wins.
    stage.Connections = {0, 1, 1, 2, 1, 3, 2, 1, 7};
    // The curves are empty, since the test compares pointers and never follows a curve.
    for (int k = 0; k < 4; ++k) stage.Paths.push_back(std::make_shared<const engine::CurvePath>());
  }
  engine::World world;
  LevelStageManager& stage = world.CreateGameObject("stage").AddComponent<LevelStageManager>();
};

TEST_P(GetPathTest, FindsTheEdgeInEitherDirection) {
  const CurveCase& c = GetParam();
  // Starts as the opposite of the expected value, so GetPath has to write it, even to true when no
  // edge is found.
  bool normal = !c.normalDirection;
  const std::shared_ptr<const engine::CurvePath> found = stage.GetPath(c.from, c.to, normal);
  EXPECT_EQ(found, c.curve < 0 ? nullptr : stage.Paths[static_cast<std::size_t>(c.curve)]);
  EXPECT_EQ(normal, c.normalDirection);
}

INSTANTIATE_TEST_SUITE_P(Edges, GetPathTest,
                         ::testing::Values(CurveCase{2, 1, 1, false}, CurveCase{0, 1, 0, true}, CurveCase{1, 0, 0, false},
                                           CurveCase{1, 2, 1, true}, CurveCase{3, 1, 2, false},
                                           CurveCase{0, 2, -1, true},
                                           // The unpaired trailing entry is no edge.
                                           CurveCase{7, 1, -1, true}));

}  // namespace
}  // namespace tt
