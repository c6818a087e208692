/*
 * Checks curves that are baked into samples and then looked up by distance travelled. A straight
 * path gives expected values that can be worked out by hand, including what the three end modes do
 * with distances off the path. A winding path has no such simple values, so it is held to
 * properties instead: even speed, and agreement between point, tangent, normal and rotation. The
 * remaining cases cover vertical tangents, empty and zero-length paths, and input that the
 * constructor must refuse.
 */
#include "platform/curves/curve_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/glm_assertions.h"
#include "platform/math/rotation.h"

namespace engine {
namespace {

using engine::testing::Near;
using engine::testing::SameRotation;

using engine::testing::kForward;
using engine::testing::kIdentity;
using engine::testing::kRight;
using engine::testing::kUp;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The spacing is the distance along the curve between baked samples. Tests that rely on where
// samples fall assume this default of 0.1.
CurvePath Through(std::vector<glm::vec3> anchors, float spacing = 0.1f) {
  return CurvePath(BezierPath::FromAnchors(anchors), spacing);
}

// Ten units along +Z from (1, 2, 3).
const glm::vec3 kStraightStart(1.0f, 2.0f, 3.0f);
CurvePath Straight() { return Through({kStraightStart, kStraightStart + 10.0f * kForward}); }

TEST(StraightPath, HasItsLengthPointsAndASidewaysNormal) {
  const CurvePath path = Straight();
  ASSERT_FALSE(path.IsEmpty());
  EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
  // With samples 0.1 apart, 7.05 lies midway between two of them and so checks the blend as well
  // as the stored values.
  for (const float d : {0.0f, 2.5f, 7.05f, 10.0f}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(
        Near(path.PointAtDistance(d, EndOfPath::Stop), kStraightStart + d * kForward, 1e-4f));
    EXPECT_TRUE(Near(path.DirectionAtDistance(d, EndOfPath::Stop), kForward, 1e-6f));
    EXPECT_TRUE(Near(path.NormalAtDistance(d, EndOfPath::Stop), kRight, 1e-6f));
    // The normal is passed as the up axis, so the path's rotation lies on its side: its local up
    // points sideways, not towards the sky.
    EXPECT_TRUE(
        SameRotation(path.RotationAtDistance(d, EndOfPath::Stop), LookRotation(kForward, kRight)));
  }
}

TEST(StraightPath, TranslatedMovesPointsAndKeepsLengthAndTurns) {
  const CurvePath path = Straight();
  const glm::vec3 offset(0.0f, 0.0f, 25.0f);
  const CurvePath moved = path.Translated(offset);
  // Moving the path must change nothing but positions, so the length is compared directly and the
  // rotations are compared at equal distances.
  EXPECT_FLOAT_EQ(moved.Length(), path.Length());
  for (const float d : {0.0f, 4.2f, 10.0f}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(Near(moved.PointAtDistance(d, EndOfPath::Stop), path.PointAtDistance(d, EndOfPath::Stop) + offset, 1e-5f));
    EXPECT_TRUE(SameRotation(moved.RotationAtDistance(d, EndOfPath::Stop), path.RotationAtDistance(d, EndOfPath::Stop)));
  }
}

TEST(StraightPath, ClosestDistanceProjectsOntoThePath) {
  const CurvePath path = Straight();
  // Only the part of the offset that runs along the path counts. The 3 to the right and 1 up are
  // at right angles to it, which leaves 4.3.
  EXPECT_NEAR(path.ClosestDistanceTo(kStraightStart + glm::vec3(3.0f, 1.0f, 4.3f)), 4.3f, 0.05f);
  // Points beyond either end must give exactly 0 or exactly the length, so these two checks allow
  // no tolerance.
  EXPECT_EQ(path.ClosestDistanceTo(kStraightStart - 5.0f * kForward), 0.0f);
  EXPECT_EQ(path.ClosestDistanceTo(kStraightStart + 50.0f * kForward), path.Length());
}

// Cases are fractions because the measured length is only close to 10. Scaling by Length() puts a
// fraction of 1 exactly on the end, where Loop and Stop give different answers.
struct EndCase {
  EndOfPath end;
  float fraction;  // of the length, asked for
  float expected;  // of the length, landed on
};

// GoogleTest parameter names cannot hold a minus sign or a decimal point, so Loop at -0.25 becomes
// LoopMinus25Percent. Names must also be unique within the suite.
std::string EndCaseName(const ::testing::TestParamInfo<EndCase>& param) {
  // Indexed by the enum's numeric value, so the order here has to follow the order in which
  // EndOfPath declares its modes.
  const char* names[] = {"Loop", "Reverse", "Stop"};
  const int percent = static_cast<int>(std::lround(param.param.fraction * 100.0f));
  return std::string(names[static_cast<int>(param.param.end)]) + (percent < 0 ? "Minus" : "") +
         std::to_string(std::abs(percent)) + "Percent";
}

class EndOfPathBehaviour : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfPathBehaviour, MapsDistancePastTheEnds) {
  const auto [end, fraction, expected] = GetParam();
  const CurvePath path = Straight();
  const float length = path.Length();
  EXPECT_NEAR(path.WrapDistance(fraction * length, end), expected * length, 1e-4f);
  EXPECT_TRUE(Near(path.PointAtDistance(fraction * length, end),
                   kStraightStart + expected * length * kForward, 1e-4f));
  // Running back along a reversing path does not flip the tangent.
  EXPECT_TRUE(Near(path.DirectionAtDistance(fraction * length, end), kForward, 1e-6f));
}

// Loop wraps round, so -0.25 lands on 0.75 and 1 lands back on 0. Reverse folds at the ends, so 1
// stays on the end, 1.5 comes back to 0.5 and -0.25 becomes 0.25. Stop clamps to the range from 0
// to 1.
INSTANTIATE_TEST_SUITE_P(
    CurvePath, EndOfPathBehaviour,
    ::testing::Values(
        EndCase{EndOfPath::Loop, -0.25f, 0.75f}, EndCase{EndOfPath::Loop, 0.0f, 0.0f},
        EndCase{EndOfPath::Loop, 0.5f, 0.5f}, EndCase{EndOfPath::Loop, 1.0f, 0.0f},
        EndCase{EndOfPath::Loop, 1.5f, 0.5f}, EndCase{EndOfPath::Reverse, -0.25f, 0.25f},
        EndCase{EndOfPath::Reverse, 0.0f, 0.0f}, EndCase{EndOfPath::Reverse, 0.5f, 0.5f},
        EndCase{EndOfPath::Reverse, 1.0f, 1.0f}, EndCase{EndOfPath::Reverse, 1.5f, 0.5f},
        EndCase{EndOfPath::Stop, -0.25f, 0.0f}, EndCase{EndOfPath::Stop, 0.0f, 0.0f},
        EndCase{EndOfPath::Stop, 0.5f, 0.5f}, EndCase{EndOfPath::Stop, 1.0f, 1.0f},
        EndCase{EndOfPath::Stop, 1.5f, 1.0f}),
    EndCaseName);

TEST(StraightPath, NonFiniteDistancesLandOnTheEnds) {
  const CurvePath path = Straight();
  const glm::vec3 end = path.EndPoint();
  struct Case {
    float distance;
    EndOfPath mode;
    glm::vec3 expected;
  };
  // NaN gives the start in all three modes. An infinite distance has no meaningful remainder, so
  // Loop also falls back to the start, while Stop still clamps by sign.
  const Case cases[] = {{kNaN, EndOfPath::Loop, kStraightStart},
                        {kNaN, EndOfPath::Reverse, kStraightStart},
                        {kNaN, EndOfPath::Stop, kStraightStart},
                        {kInf, EndOfPath::Loop, kStraightStart},
                        {kInf, EndOfPath::Stop, end},
                        {-kInf, EndOfPath::Stop, kStraightStart}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(path.PointAtDistance(c.distance, c.mode), c.expected, 1e-4f))
        << c.distance << " mode " << static_cast<int>(c.mode);
  }
}

// Joins just before the samples at 1.1 and 2.1: the samples right after a join must come from
// the start of the next segment.
TEST(JoinedStraightPath, FollowsTheLineAcrossSegmentJoins) {
  // The joins at 1.095 and 2.098 lie 0.005 and 0.002 before the next sample.
  const CurvePath path = Through({{0, 0, 0}, {0, 0, 1.095f}, {0, 0, 2.098f}, {0, 0, 3}});
  ASSERT_NEAR(path.Length(), 3.0f, 1e-4f);
  // A step of 0.025 is a quarter of the spacing, so lookups fall both on samples and between them.
  // Rounding that builds up in d does no harm, because the expected point is made from the same d.
  for (float d = 0.0f; d <= 3.0f; d += 0.025f) {
    ASSERT_TRUE(Near(path.PointAtDistance(d, EndOfPath::Stop), {0, 0, d}, 1e-4f)) << "at " << d;
  }
}

// A 3D path with bends both ways and climbs, for the properties every baked path must have.
class WindingPath : public ::testing::Test {
 protected:
  static constexpr glm::vec3 kAnchors[] = {{0, 0, 0},   {3, 0, 5},   {0, 1, 10},
                                           {-4, 2, 14}, {-4, 0, 20}, {2, -1, 24}};
  // Must stay declared before path: members are initialized in declaration order, and path is
  // built from this one.
  const BezierPath bezier = BezierPath::FromAnchors(kAnchors);
  const CurvePath path{bezier};
};

// WindingPath already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class WindingPathAtSpacing : public WindingPath, public ::testing::WithParamInterface<float> {};

// The length comes from fine integration, not from the chords between samples.
TEST_P(WindingPathAtSpacing, LengthMatchesAFinePolyline) {
  // Five segments of 20000 steps add up 100000 tiny chords. A float sum would gather too much
  // rounding error to serve as the reference.
  double expected = 0.0;
  const int steps = 20000;
  for (std::size_t segment = 0; segment < bezier.SegmentCount(); ++segment) {
    for (int k = 0; k < steps; ++k) {
      expected += glm::distance(bezier.SegmentPoint(segment, static_cast<float>(k) / steps),
                                bezier.SegmentPoint(segment, static_cast<float>(k + 1) / steps));
    }
  }
  EXPECT_NEAR(CurvePath(bezier, GetParam()).Length(), expected, expected * 1e-4);
}

// At a spacing of 5 the few samples cut across the bends, so a length summed from their chords
// would fall short of the tolerance.
INSTANTIATE_TEST_SUITE_P(CurvePath, WindingPathAtSpacing,
                         ::testing::Values(0.02f, 0.1f, 1.0f, 5.0f));

TEST_F(WindingPath, EndsAreExactlyTheFirstAndLastAnchor) {
  EXPECT_EQ(path.StartPoint(), kAnchors[0]);
  EXPECT_EQ(path.EndPoint(), kAnchors[5]);
  EXPECT_EQ(path.PointAtDistance(0.0f), kAnchors[0]);
  // The mode has to be Stop here, because Loop would map the full length back to the first anchor.
  EXPECT_TRUE(Near(path.PointAtDistance(path.Length(), EndOfPath::Stop), kAnchors[5], 1e-4f));
}

// Walking in small even steps must move evenly along the curve, with no jump at the joins and
// the tangent pointing the way the points actually go.
TEST_F(WindingPath, LookupsAreContinuousAndEvenlySpacedByArcLength) {
  const float step = 0.037f;
  glm::vec3 previous = path.PointAtDistance(0.0f, EndOfPath::Stop);
  glm::vec3 previousDirection = path.DirectionAtDistance(0.0f, EndOfPath::Stop);
  for (float d = step; d <= path.Length(); d += step) {
    const glm::vec3 point = path.PointAtDistance(d, EndOfPath::Stop);
    const glm::vec3 direction = path.DirectionAtDistance(d, EndOfPath::Stop);
    const float moved = glm::distance(point, previous);
    // A chord is never longer than the arc it spans, so the upper bound leaves just 0.1% for
    // rounding and blending. The lower bound leaves 1% because bends shorten the chord.
    ASSERT_GT(moved, 0.99f * step) << "at " << d;
    ASSERT_LT(moved, 1.001f * step) << "at " << d;
    // A dot product of 0.999 allows about 2.6 degrees between the chord and the tangent. A tangent
    // pointing backwards would give roughly -1.
    ASSERT_GT(glm::dot(glm::normalize(point - previous), direction), 0.999f) << "at " << d;
    ASSERT_GT(glm::dot(previousDirection, direction), std::cos(glm::radians(2.0f))) << "at " << d;
    previous = point;
    previousDirection = direction;
  }
}

// Rotations blend between samples on their own, so they agree with the blended vectors only to
// ~1e-5 rad; a wrong axis or sign is off by far more.
TEST_F(WindingPath, RotationFacesAlongThePathWithUpOnTheNormal) {
  for (float d = 0.0f; d <= path.Length(); d += 0.043f) {
    SCOPED_TRACE(d);
    const glm::quat rotation = path.RotationAtDistance(d);
    // Unit length has to hold between samples too. A plain component-wise blend of two different
    // unit quaternions comes out shorter than 1.
    ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-6f);
    ASSERT_TRUE(Near(rotation * kForward, path.DirectionAtDistance(d), 1e-4f));
    ASSERT_TRUE(Near(rotation * kUp, path.NormalAtDistance(d), 1e-4f));
  }
}

// A walker takes both from one look-up; they must be the very numbers of the two look-ups.
TEST_F(WindingPath, APoseIsThePointAndTheRotationBitForBit) {
  for (const EndOfPath end : {EndOfPath::Loop, EndOfPath::Reverse, EndOfPath::Stop}) {
    // The distances include one before the start and one past the end, so the pose must apply the
    // end mode in the same way as the separate lookups do.
    for (const float distance : {-3.7f, 0.0f, 0.05f, 1.234f, path.Length() * 0.5f, path.Length(), path.Length() + 2.5f}) {
      SCOPED_TRACE(distance);
      const CurvePath::Pose pose = path.PoseAtDistance(distance, end);
      EXPECT_EQ(pose.point, path.PointAtDistance(distance, end));
      EXPECT_EQ(pose.rotation, path.RotationAtDistance(distance, end));
    }
  }
}

TEST_F(WindingPath, NormalsPointRightInTheGroundPlane) {
  for (float d = 0.0f; d <= path.Length(); d += 0.43f) {
    SCOPED_TRACE(d);
    const glm::vec3 normal = path.NormalAtDistance(d);
    EXPECT_NEAR(glm::length(normal), 1.0f, 1e-6f);
    EXPECT_NEAR(normal.y, 0.0f, 1e-6f);
    // The cross product of up and the tangent points right: for a tangent of +Z, (0, 1, 0) x (0,
    // 0, 1) = (1, 0, 0). The tolerance is loose because the normal is blended between samples and
    // not recomputed from the blended tangent.
    EXPECT_TRUE(Near(normal, glm::normalize(glm::cross(kUp, path.DirectionAtDistance(d))), 1e-3f));
  }
}

TEST_F(WindingPath, ClosestDistanceFindsWhereANearbyPointIs) {
  for (const float d : {0.0f, 3.3f, 0.5f * path.Length(), path.Length()}) {
    // A small step along the normal is at right angles to the tangent, so the nearest point of the
    // path stays at d.
    const glm::vec3 nearby =
        path.PointAtDistance(d, EndOfPath::Stop) + 0.05f * path.NormalAtDistance(d);
    EXPECT_NEAR(path.ClosestDistanceTo(nearby), d, 0.1f);
  }
}

TEST(VerticalPath, KeepsAHorizontalNormalWhereTheTangentPointsUp) {
  const CurvePath straightUp = Through({{0, 0, 0}, {0, 10, 0}});
  EXPECT_TRUE(Near(straightUp.DirectionAtDistance(4.0f), kUp, 1e-6f));
  // With a vertical tangent the cross product with up is zero and gives no sideways direction. A
  // path that is vertical throughout has no other part to borrow one from, so it falls back to
  // kRight.
  EXPECT_TRUE(Near(straightUp.NormalAtDistance(4.0f), kRight, 1e-6f));
  const glm::quat rotation = straightUp.RotationAtDistance(4.0f);
  EXPECT_TRUE(Near(rotation * kForward, kUp, 1e-5f));
  EXPECT_TRUE(Near(rotation * kUp, kRight, 1e-5f));

  // A quarter turn ending straight up, and the same run backwards starting straight down: the
  // sideways direction of the rest of the path carries onto the vertical end.
  struct Bend {
    std::vector<glm::vec3> points;
    glm::vec3 normal;
  };
  // These are raw control points, not anchors. The first bend heads along +Z before it climbs, so
  // its right is +X. The reversed one leaves along -Z, which turns its right into -X.
  const Bend bends[] = {{{{0, 0, 0}, {0, 0, 2.5f}, {0, 2.5f, 5}, {0, 5, 5}}, kRight},
                        {{{0, 5, 5}, {0, 2.5f, 5}, {0, 0, 2.5f}, {0, 0, 0}}, -kRight}};
  for (const Bend& bend : bends) {
    const CurvePath path{BezierPath{bend.points}};
    for (float d = 0.0f; d <= path.Length(); d += 0.05f) {
      ASSERT_TRUE(Near(path.NormalAtDistance(d, EndOfPath::Stop), bend.normal, 1e-5f))
          << "at " << d;
    }
    // Rounding in d can end the loop just short of the length, so the end itself is checked
    // separately.
    EXPECT_TRUE(Near(path.NormalAtDistance(path.Length(), EndOfPath::Stop), bend.normal, 1e-5f));
  }
}

TEST(EmptyPath, IsReportedAndStillAnswersLookups) {
  const std::vector<glm::vec3> singlePoint{{4, 5, 6}};
  // A lone control point makes no segment and counts as empty, not as invalid. Its position is
  // ignored: lookups return the origin, not (4, 5, 6).
  for (const CurvePath& path :
       {CurvePath(), CurvePath(BezierPath{}), CurvePath(BezierPath{singlePoint})}) {
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(path.Length(), 0.0f);
    for (const EndOfPath end : {EndOfPath::Loop, EndOfPath::Reverse, EndOfPath::Stop}) {
      EXPECT_EQ(path.PointAtDistance(3.0f, end), glm::vec3(0.0f));
      EXPECT_EQ(path.DirectionAtDistance(3.0f, end), kForward);
      EXPECT_EQ(path.NormalAtDistance(3.0f, end), kRight);
      EXPECT_TRUE(SameRotation(path.RotationAtDistance(3.0f, end), LookRotation(kForward, kRight)));
    }
    EXPECT_EQ(path.ClosestDistanceTo(glm::vec3(1.0f)), 0.0f);
  }
}

TEST(ZeroLengthPath, StaysOnItsPointWithoutNaN) {
  const glm::vec3 spot(1.0f, 1.0f, 1.0f);
  // Four equal control points still form a segment, so this path is not empty and lookups return
  // its spot. Mapping the distance 5 into a length of 0 must avoid a division or remainder by
  // zero, which would give NaN.
  const CurvePath path(BezierPath{{spot, spot, spot, spot}});
  EXPECT_FALSE(path.IsEmpty());
  EXPECT_EQ(path.Length(), 0.0f);
  for (const EndOfPath end : {EndOfPath::Loop, EndOfPath::Reverse, EndOfPath::Stop}) {
    EXPECT_EQ(path.PointAtDistance(5.0f, end), spot);
    // No tangent can be derived from a single spot, so the test asks only for some unit vector.
    EXPECT_NEAR(glm::length(path.DirectionAtDistance(5.0f, end)), 1.0f, 1e-6f);
  }
}

struct Invalid {
  const char* name;
  std::vector<glm::vec3> points;
  float spacing;
};

class InvalidCurve : public ::testing::TestWithParam<Invalid> {};

TEST_P(InvalidCurve, IsRejected) {
  EXPECT_THROW(CurvePath(BezierPath{GetParam().points}, GetParam().spacing), std::invalid_argument);
}

// Valid on its own, so the cases that use it are refused for their spacing alone.
const std::vector<glm::vec3> kSegment{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
// Four straight segments of 9 km: each would bake alone, together they are too long.
const std::vector<glm::vec3> kLongSegments = [] {
  std::vector<glm::vec3> points;
  // Thirteen points are 3 * 4 + 1, which makes four segments and 36 km in all. At a spacing of 0.1
  // that is about 360000 samples, against 90000 for one segment.
  for (int i = 0; i <= 12; ++i) points.emplace_back(0.0f, 0.0f, 3000.0f * static_cast<float>(i));
  return points;
}();

// A usable curve has 3n + 1 points, which 2 and 5 are not. In OverflowingLength each coordinate
// fits in a float, but the 6e38 between the ends does not. TooManySamples asks for about 3 billion
// samples on 3 units, and FarPoint for more than 6 million.
INSTANTIATE_TEST_SUITE_P(
    CurvePath, InvalidCurve,
    ::testing::Values(
        Invalid{"TwoPoints", {{0, 0, 0}, {0, 0, 1}}, 0.1f},
        Invalid{"FivePoints", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}, 0.1f},
        Invalid{"ZeroSpacing", kSegment, 0.0f}, Invalid{"NegativeSpacing", kSegment, -1.0f},
        Invalid{"NaNSpacing", kSegment, kNaN}, Invalid{"InfiniteSpacing", kSegment, kInf},
        Invalid{"NaNPoint", {{0, 0, 0}, {0, kNaN, 1}, {0, 0, 2}, {0, 0, 3}}, 0.1f},
        Invalid{"InfinitePoint", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, kInf}}, 0.1f},
        Invalid{"OverflowingLength", {{0, 0, -3e38f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 3e38f}}, 0.1f},
        Invalid{"TooManySamples", kSegment, 1e-9f},
        // Bounded as a whole, so neither one far point nor many long segments bake gigabytes.
        Invalid{"FarPoint", {{0, 666004, 5}, {0, 0, 8}, {0, 0, 11}, {0, 0, 14}}, 0.1f},
        Invalid{"ManyLongSegments", kLongSegments, 0.1f}),
    [](const ::testing::TestParamInfo<Invalid>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
