#include "platform/math/rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/glm_assertions.h"
#include "platform/math/scalar.h"

namespace engine {
namespace {

using engine::testing::Near;
using engine::testing::SameRotation;

using engine::testing::kForward;
using engine::testing::kIdentity;
using engine::testing::kRight;
using engine::testing::kUp;

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

struct EulerTurn {
  const char* name;
  glm::vec3 degrees;
  glm::vec3 input;
  glm::vec3 expected;
};

class EulerTurns : public ::testing::TestWithParam<EulerTurn> {};

// Worked by hand for a left-handed, y-up, z-forward world; the last three only hold when z is
// applied first, then x, then y.
TEST_P(EulerTurns, TurnVectorsLikeUnity) {
  const EulerTurn& c = GetParam();
  const glm::quat q = Euler(c.degrees.x, c.degrees.y, c.degrees.z);
  EXPECT_TRUE(Near(q * c.input, c.expected, 1e-6f));
}

INSTANTIATE_TEST_SUITE_P(
    Rotation, EulerTurns,
    ::testing::Values(EulerTurn{"YawForwardToRight", {0, 90, 0}, kForward, kRight},
                      EulerTurn{"NegativeYawForwardToLeft", {0, -90, 0}, kForward, -kRight},
                      EulerTurn{"PitchForwardToDown", {90, 0, 0}, kForward, -kUp},
                      EulerTurn{"RollRightToUp", {0, 0, 90}, kRight, kUp},
                      EulerTurn{"XBeforeY", {90, 90, 0}, kRight, -kForward},
                      EulerTurn{"ZBeforeY", {0, 90, 90}, kRight, kUp},
                      EulerTurn{"ZBeforeX", {90, 0, 90}, kRight, kForward}),
    CaseName<EulerTurn>);

struct EulerRoundTrip {
  const char* name;
  glm::vec3 degrees;
  glm::vec3 expected;
};

class EulerAnglesOf : public ::testing::TestWithParam<EulerRoundTrip> {};

TEST_P(EulerAnglesOf, RecoversUnitysCanonicalAngles) {
  const EulerRoundTrip& c = GetParam();
  const glm::vec3 angles = EulerAngles(Euler(c.degrees.x, c.degrees.y, c.degrees.z));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GE(angles[axis], 0.0f);
    EXPECT_LT(angles[axis], 360.0f);
    EXPECT_NEAR(DeltaAngle(c.expected[axis], angles[axis]), 0.0f, 1e-3f)
        << "axis " << axis << " gave " << angles[axis];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rotation, EulerAnglesOf,
    ::testing::Values(EulerRoundTrip{"Identity", {0, 0, 0}, {0, 0, 0}},
                      EulerRoundTrip{"Small", {10, 20, 30}, {10, 20, 30}},
                      EulerRoundTrip{"Large", {80, 200, 300}, {80, 200, 300}},
                      EulerRoundTrip{"PitchUp", {300, 45, 170}, {300, 45, 170}},
                      EulerRoundTrip{"NegativeWraps", {-10, -20, -30}, {350, 340, 330}},
                      EulerRoundTrip{"PitchPastVertical", {120, 0, 0}, {60, 180, 180}},
                      EulerRoundTrip{"LockedDown", {90, 30, 0}, {90, 30, 0}},
                      EulerRoundTrip{"LockedDownFoldsZIntoY", {90, 30, 20}, {90, 10, 0}},
                      EulerRoundTrip{"LockedUpFoldsZIntoY", {270, 40, 30}, {270, 70, 0}}),
    CaseName<EulerRoundTrip>);

TEST(EulerAngles, RebuildsTheSameRotationAcrossAllOrientations) {
  // 45 degree steps land exactly on the gimbal-locked poles as well.
  for (float x = -180.0f; x < 360.0f; x += 45.0f) {
    for (float y = -180.0f; y < 360.0f; y += 45.0f) {
      for (float z = -180.0f; z < 360.0f; z += 45.0f) {
        for (const float offset : {0.0f, 1.0f}) {
          const glm::quat q = Euler(x + offset, y + 3.0f * offset, z + 7.0f * offset);
          const glm::vec3 e = EulerAngles(q);
          ASSERT_TRUE(SameRotation(Euler(e.x, e.y, e.z), q)) << x << " " << y << " " << z;
        }
      }
    }
  }
}

struct Look {
  const char* name;
  glm::vec3 forward;
  glm::vec3 up;
};

class LookRotationOf : public ::testing::TestWithParam<Look> {};

TEST_P(LookRotationOf, MapsForwardAndKeepsUpAsCloseAsPossible) {
  const Look& c = GetParam();
  const glm::quat q = LookRotation(c.forward, c.up);
  const glm::vec3 f = glm::normalize(c.forward);
  const glm::vec3 right = glm::normalize(glm::cross(c.up, f));
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
  EXPECT_TRUE(Near(q * kForward, f, 1e-5f));
  EXPECT_TRUE(Near(q * kRight, right, 1e-5f));
  EXPECT_TRUE(Near(q * kUp, glm::cross(f, right), 1e-5f));
  EXPECT_GT(glm::dot(q * kUp, c.up), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Rotation, LookRotationOf,
    ::testing::Values(Look{"Ahead", kForward, kUp}, Look{"Right", kRight, kUp},
                      Look{"Behind", -kForward, kUp}, Look{"UpAndRight", {1, 1, 0}, kUp},
                      Look{"UnnormalisedInputs", {0, 0, 5}, {0, 2, 0}},
                      Look{"TiltedUp", {0.3f, -0.5f, 0.8f}, {0.2f, 1.0f, 0.1f}},
                      Look{"SideUp", kForward, kRight}),
    CaseName<Look>);

TEST(LookRotation, AgreesWithEulerYaw) {
  EXPECT_TRUE(SameRotation(LookRotation(kRight), Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(LookRotation(-kForward), Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(LookRotation({0, -1, 1}), Euler(45, 0, 0)));
}

TEST(LookRotation, DegenerateInputsStillGiveValidRotations) {
  EXPECT_EQ(LookRotation(glm::vec3(0.0f)), kIdentity);

  const glm::vec3 parallel[][2] = {{kUp, kUp},
                                   {-kUp, kUp},
                                   {kForward, kForward},
                                   {-kForward, kForward},
                                   {{0, 3, 0}, {0, 0.5f, 0}}};
  for (const auto& [forward, up] : parallel) {
    const glm::quat q = LookRotation(forward, up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
    EXPECT_TRUE(Near(q * kForward, glm::normalize(forward), 1e-5f));
  }
  // Straight up is reached by pitching from +Z, like Euler(-90, 0, 0).
  EXPECT_TRUE(SameRotation(LookRotation(kUp, kUp), Euler(-90, 0, 0)));
}

TEST(AngleAxis, NormalisesTheAxisAndIgnoresAZeroOne) {
  EXPECT_TRUE(Near(AngleAxis(90.0f, {0, 5, 0}) * kForward, kRight, 1e-6f));
  EXPECT_EQ(AngleAxis(90.0f, glm::vec3(0.0f)), kIdentity);
}

TEST(Angle, IsTheShortestTurnBetweenOrientations) {
  const glm::quat turn = AngleAxis(30.0f, kUp);
  EXPECT_NEAR(Angle(kIdentity, turn), 30.0f, 1e-3f);
  EXPECT_NEAR(Angle(kIdentity, AngleAxis(270.0f, kUp)), 90.0f, 1e-3f);
  EXPECT_EQ(Angle(turn, -turn), 0.0f);
  EXPECT_EQ(Angle(turn, turn), 0.0f);
}

TEST(RotateTowards, TurnsByAtMostTheStepAndLandsExactly) {
  const glm::quat target = AngleAxis(90.0f, kUp);
  const glm::quat partial = RotateTowards(kIdentity, target, 30.0f);
  EXPECT_NEAR(Angle(kIdentity, partial), 30.0f, 1e-3f);
  EXPECT_NEAR(Angle(partial, target), 60.0f, 1e-3f);
  EXPECT_EQ(RotateTowards(kIdentity, target, 90.0f), target);
  EXPECT_EQ(RotateTowards(kIdentity, target, 200.0f), target);
  EXPECT_TRUE(SameRotation(RotateTowards(kIdentity, target, 0.0f), kIdentity));
  // The long way round is never taken, even when the quaternions sit in opposite hemispheres.
  EXPECT_NEAR(Angle(RotateTowards(kIdentity, -target, 30.0f), kIdentity), 30.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
