/*
 * Runs the transform helpers for moving, scaling, rotating and punching, and checks them halfway
 * and at the end. The move, scale and rotation helpers are table rows that pair a start function
 * with the getter for the same space, so one test body serves world and local variants. They run
 * on a child of a transformed parent, where mixing up the two spaces gives wrong numbers. The
 * punch tests use the plain fixture and follow the scale frame by frame, since what counts there
 * is how far it swings on either side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/tween/transform_tweens.h"
#include "case_name.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;
using testing::TweenTest;

// Under a moved, turned and scaled parent, so that world and local values differ.
class ChildTweenTest : public TweenTest {
 protected:
  // The child's local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and shifted, so its
  // world position is (5, 2, 0).
  ChildTweenTest() {
    parent.transform().SetPosition({5, 0, 0});
    parent.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    parent.transform().SetLocalScale(glm::vec3(2));
    transform.SetParent(&parent.transform(), false);
    transform.SetLocalPosition({1, 0, 0});
  }

  GameObject& parent = world.CreateGameObject("parent");
};

// The start function and the getter of a row must work in the same space, because the end value is
// compared with what the getter returns.
struct Vec3Case {
  const char* name;
  Tween& (*start)(Transform&, glm::vec3, float);
  glm::vec3 (Transform::*read)() const;
  glm::vec3 end;
};

void PrintTo(const Vec3Case& row, std::ostream* out) { *out << row.name; }

// Gives the overload with a single float the signature the table needs. It reads end.x alone, so
// its row must have three equal components.
Tween& ScaleUniformly(Transform& transform, glm::vec3 end, float duration) {
  return ScaleTo(transform, end.x, duration);
}

class Vec3Tweens : public ChildTweenTest, public ::testing::WithParamInterface<Vec3Case> {};

TEST_P(Vec3Tweens, ReachTheEndInTheirOwnFrame) {
  const Vec3Case& helper = GetParam();
  const glm::vec3 start = (transform.*helper.read)();
  helper.start(transform, helper.end, 1).SetEase(Ease::Linear);

  Frames(30);
  // Linear easing puts the halfway point at the mean: for MoveTo, (5, 2, 0) and (-3, 4, 2) give
  // (1, 3, 1); for LocalMoveTo, (1, 0, 0) gives (-1, 2, 1).
  ExpectNear((transform.*helper.read)(), (start + helper.end) * 0.5f);
  Frames(30);
  ExpectNear((transform.*helper.read)(), helper.end, 1e-5f);
}

// ScaleTo is overloaded, so its address needs the cast to pick the vec3 version.
INSTANTIATE_TEST_SUITE_P(
    Tween, Vec3Tweens,
    ::testing::Values(Vec3Case{"MoveTo", &MoveTo, &Transform::position, {-3, 4, 2}},
                      Vec3Case{"LocalMoveTo", &LocalMoveTo, &Transform::localPosition, {-3, 4, 2}},
                      Vec3Case{"ScaleTo", static_cast<Tween& (*)(Transform&, glm::vec3, float)>(&ScaleTo),
                               &Transform::localScale, {3, 0.5f, 2}},
                      Vec3Case{"ScaleToUniform", &ScaleUniformly, &Transform::localScale, glm::vec3(3)}),
    testing::CaseName());

// The dot product of unit quaternions is the cosine of half the angle, hence the factor 2. The
// absolute value is there because q and -q are the same rotation, and the limit of 1 because
// rounding above it would make acos return NaN.
float AngleBetween(glm::quat a, glm::quat b) {
  return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b)))));
}

struct RotationCase {
  const char* name;
  Tween& (*start)(Transform&, glm::quat, float);
  glm::quat (Transform::*read)() const;
};

void PrintTo(const RotationCase& row, std::ostream* out) { *out << row.name; }

class RotationTweens : public ChildTweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationTweens, TurnAlongTheShorterArcInTheirOwnFrame) {
  const RotationCase& helper = GetParam();
  const glm::quat start = (transform.*helper.read)();
  const glm::quat end = glm::angleAxis(glm::radians(120.0f), glm::vec3(0, 1, 0)) * start;
  helper.start(transform, end, 1).SetEase(Ease::Linear);

  Frames(30);
  // 60 degrees from both ends of a 120-degree turn means the shorter arc; the longer one, 240
  // degrees, would be 120 away from both at its middle.
  EXPECT_NEAR(AngleBetween((transform.*helper.read)(), start), glm::radians(60.0f), 1e-3f);
  EXPECT_NEAR(AngleBetween((transform.*helper.read)(), end), glm::radians(60.0f), 1e-3f);
  Frames(30);
  EXPECT_NEAR(AngleBetween((transform.*helper.read)(), end), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, RotationTweens,
    ::testing::Values(RotationCase{"RotateTo", &RotateTo, &Transform::rotation},
                      RotationCase{"LocalRotateTo", &LocalRotateTo, &Transform::localRotation}),
    testing::CaseName());

struct PunchCase {
  const char* name;
  float elasticity;
  bool swingsPastTheStart;
};

void PrintTo(const PunchCase& row, std::ostream* out) { *out << row.name; }

class Punch : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(Punch, ShakesAroundTheStartAndReturnsExactlyToIt) {
  const glm::vec3 start{1, 2, 1};
  transform.SetLocalScale(start);
  PunchScale(transform, glm::vec3(0.5f), 0.5f, 5, GetParam().elasticity);

  // Both extremes begin at the start value, so lowest stays equal to start.x unless a frame really
  // dips below it.
  float lowest = start.x;
  float highest = start.x;
  // 29 of the 30 frames in 0.5 s; the last one is stepped apart, to check the exact return.
  for (int frame = 0; frame < 29; ++frame) {
    Frames(1);
    lowest = std::min(lowest, transform.localScale().x);
    highest = std::max(highest, transform.localScale().x);
  }
  Frames(1);
  EXPECT_EQ(transform.localScale(), start);
  EXPECT_EQ(tweens.Count(), 0);
  // The punch is 0.5, but the scale is sampled once a frame and may miss the peak, so more than
  // 0.3 is enough.
  EXPECT_GT(highest, start.x + 0.3f);
  if (GetParam().swingsPastTheStart) {
    EXPECT_LT(lowest, start.x - 0.1f);
  } else {
    EXPECT_GE(lowest, start.x);
  }
}

INSTANTIATE_TEST_SUITE_P(Tween, Punch,
                         ::testing::Values(PunchCase{"Stiff", 0, false}, PunchCase{"HalfElastic", 0.5f, true},
                                           PunchCase{"FullyElastic", 1, true}),
                         testing::CaseName());

}  // namespace
}  // namespace engine
