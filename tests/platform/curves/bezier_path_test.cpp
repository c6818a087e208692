/*
 * Checks how a cubic path is built from a list of anchors. Each segment is an anchor, two handles
 * and the next anchor, and neighbouring segments share the anchor between them, so anchor i sits
 * at index 3 * i. The cases run from a single straight segment through a bending path to too few
 * and repeated anchors.
 */
#include "platform/curves/bezier_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/glm_assertions.h"

namespace engine {
namespace {

using engine::testing::Near;

TEST(BezierPathFromAnchors, TwoAnchorsMakeAStraightEvenlyParameterisedSegment) {
  const std::vector<glm::vec3> anchors{{0, 0, 0}, {0, 0, 9}};
  const BezierPath path = BezierPath::FromAnchors(anchors);
  ASSERT_EQ(path.SegmentCount(), 1u);
  // The handles sit a third of the way in from each end, at 3 and 6 of 9. That spacing makes
  // position linear in t, so t = 0.5 lands on 4.5.
  EXPECT_EQ(path.points, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 3}, {0, 0, 6}, {0, 0, 9}}));
  EXPECT_TRUE(Near(path.SegmentPoint(0, 0.5f), {0, 0, 4.5f}, 1e-6f));
}

TEST(BezierPathFromAnchors, PassesThroughAnchorsWithoutKinks) {
  const std::vector<glm::vec3> anchors{{0, 0, 0}, {2, 0, 4}, {2, 1, 9}, {-3, 0, 10}, {-3, 0, 13}};
  const BezierPath path = BezierPath::FromAnchors(anchors);
  ASSERT_EQ(path.points.size(), 3 * (anchors.size() - 1) + 1);
  for (std::size_t i = 0; i < anchors.size(); ++i) EXPECT_EQ(path.points[3 * i], anchors[i]);

  // Only inner anchors have a handle on both sides.
  for (std::size_t i = 1; i + 1 < anchors.size(); ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 before = path.points[3 * i - 1] - anchors[i];
    const glm::vec3 after = path.points[3 * i + 1] - anchors[i];
    // Opposite directions: the tangent carries straight through the join.
    EXPECT_NEAR(glm::dot(glm::normalize(before), glm::normalize(after)), -1.0f, 1e-6f);
    // Each handle is scaled by the distance to the anchor on its own side, so the two at a join
    // may differ in length. The derivatives below therefore agree in direction only and are
    // normalized first.
    EXPECT_NEAR(glm::length(before), glm::distance(anchors[i], anchors[i - 1]) / 3.0f, 1e-5f);
    EXPECT_NEAR(glm::length(after), glm::distance(anchors[i], anchors[i + 1]) / 3.0f, 1e-5f);
    EXPECT_TRUE(Near(glm::normalize(path.SegmentDerivative(i - 1, 1.0f)),
                     glm::normalize(path.SegmentDerivative(i, 0.0f)), 1e-5f));
  }
}

TEST(BezierPathFromAnchors, FewerThanTwoAnchorsGiveNoSegments) {
  const std::vector<glm::vec3> one{{1, 2, 3}};
  EXPECT_TRUE(BezierPath::FromAnchors(one).points.empty());
  EXPECT_EQ(BezierPath::FromAnchors({}).SegmentCount(), 0u);
}

TEST(BezierPathFromAnchors, RepeatedAnchorsStayFinite) {
  // The first two anchors coincide, and the third has the same point on both sides, so no
  // direction leads from one neighbour to the other. Normalizing such a zero vector would give
  // NaN.
  const std::vector<glm::vec3> anchors{{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 0}};
  for (const glm::vec3& p : BezierPath::FromAnchors(anchors).points) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
        << glm::to_string(p);
  }
}

}  // namespace
}  // namespace engine
