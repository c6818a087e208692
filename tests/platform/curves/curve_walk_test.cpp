#include <gtest/gtest.h>

#include <array>

#include "platform/curves/curve_path.h"
#include "platform/glm_assertions.h"
#include "platform/math/rotation.h"

// How soldiers stand on a curve: the path's rotation (forward along the tangent, up along the
// sideways normal) turned by a quarter turn about forward, and by a further half turn when they
// walk it backwards. These numbers are what formations and facing are built on.
namespace engine {
namespace {

using engine::testing::Near;
using engine::testing::SameRotation;

constexpr float h = 0.70710678f;

TEST(CurveWalkCorrections, TheUprightCorrectionsAreTheEulerTurnsAppliedZThenXThenY) {
  EXPECT_TRUE(SameRotation(Euler(0, 0, 90), glm::quat(h, 0, 0, h)));
  EXPECT_TRUE(SameRotation(Euler(180, 0, 90), glm::quat(0, h, -h, 0)));
}

struct WalkCase {
  const char* name;
  bool forward;
};

class CurveWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(CurveWalk, ASoldierStandsUprightFacingTheWayItWalks) {
  const bool forward = GetParam().forward;
  const std::array<glm::vec3, 3> anchors{glm::vec3(0, 0, 0), {3, 0, 5}, {0, 0, 10}};
  const CurvePath path(BezierPath::FromAnchors(anchors));
  const glm::quat correction = forward ? Euler(0, 0, 90) : Euler(180, 0, 90);

  // A reverse walk starts at the path's length, that is at its last anchor.
  const float start = forward ? 0.0f : path.Length();
  EXPECT_TRUE(Near(path.PointAtDistance(start, EndOfPath::Stop), forward ? anchors[0] : anchors[2], 1e-4f));

  for (float walked = 0; walked < path.Length(); walked += 0.5f) {
    const float d = forward ? walked : path.Length() - walked;
    SCOPED_TRACE(d);
    const glm::quat pose = path.RotationAtDistance(d, EndOfPath::Stop) * correction;
    const glm::vec3 walking = path.DirectionAtDistance(d, EndOfPath::Stop) * (forward ? 1.0f : -1.0f);
    ASSERT_TRUE(Near(pose * glm::vec3(0, 1, 0), {0, 1, 0}, 1e-4f));
    ASSERT_TRUE(Near(pose * glm::vec3(0, 0, 1), walking, 1e-4f));
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, CurveWalk, ::testing::Values(WalkCase{"forward", true}, WalkCase{"reverse", false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
