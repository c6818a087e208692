/*
 * Checks the triangles that turn a line of points into a flat ribbon facing the eye. Each test
 * passes points, a width, a gradient and an eye position, then inspects the vertices added to the
 * output list. A stretch between two distinct points gives two triangles, six vertices.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "platform/render/line_ribbon.h"

namespace engine {
namespace {

const ColorGradient kRedToBlue({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}});
constexpr glm::vec3 kEyeAbove{0, 10, 0};

TEST(LineRibbon, IsWidthWideAndTurnedTowardsTheEye) {
  const std::vector<glm::vec3> points{{-2, 0, 0}, {2, 0, 0}};
  std::vector<LineVertex> triangles;
  AppendLineRibbon(points, 0.5f, kRedToBlue, kEyeAbove, triangles);

  ASSERT_EQ(triangles.size(), 6u);
  for (const LineVertex& vertex : triangles) {
    // Seen from above, the ribbon lies flat across z, never standing up in y.
    EXPECT_NEAR(vertex.position.y, 0, 1e-6f);
    EXPECT_NEAR(std::abs(vertex.position.z), 0.25f, 1e-6f);
  }
}

TEST(LineRibbon, ColoursFollowTheShareOfLengthNotThePointCount) {
  // The middle point is a quarter of the way along.
  const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
  std::vector<LineVertex> triangles;
  AppendLineRibbon(points, 0.2f, kRedToBlue, kEyeAbove, triangles);

  ASSERT_EQ(triangles.size(), 12u);
  for (const LineVertex& vertex : triangles) {
    // The line runs from x = 0 to 4, so x / 4 is the share of length. The middle point at x = 1
    // must get the colour at 0.25; counting points would give 0.5.
    const float share = vertex.position.x / 4;
    EXPECT_LE(glm::distance(vertex.color, kRedToBlue.Evaluate(share)), 1e-5f) << "at x = " << vertex.position.x;
  }
}

TEST(LineRibbon, NeedsTwoPointsApartAndAddsToWhatIsThere) {
  // Three vertices stand in for earlier output. No points, one point and two coinciding points
  // must leave them alone, and the real line then brings the total to 3 + 6 = 9.
  std::vector<LineVertex> triangles(3);
  for (const std::vector<glm::vec3>& points :
       {std::vector<glm::vec3>{}, std::vector<glm::vec3>{{1, 0, 0}}, std::vector<glm::vec3>{{1, 0, 0}, {1, 0, 0}}}) {
    AppendLineRibbon(points, 1, kRedToBlue, kEyeAbove, triangles);
  }
  EXPECT_EQ(triangles.size(), 3u);

  const std::vector<glm::vec3> line{{0, 0, 0}, {1, 0, 0}};
  AppendLineRibbon(line, 1, kRedToBlue, kEyeAbove, triangles);
  EXPECT_EQ(triangles.size(), 9u);
}

}  // namespace
}  // namespace engine
