#include "platform/math/motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/glm_assertions.h"

namespace engine {
namespace {

using engine::testing::Near;

// Values worked by hand from the Unity formula, so a changed coefficient shows up.
TEST(SmoothDamp, FirstStepMatchesTheUnityFormula) {
  struct Case {
    float maxSpeed;
    float position;
    float velocity;
  };
  const Case cases[] = {
      {kUnlimitedSpeed, 0.172634f, 3.275789f},
      {2.0f, 0.0345268f, 0.655158f},  // change clamped to maxSpeed * smoothTime
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxSpeed);
    float velocity = 0.0f;
    EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 1.0f, c.maxSpeed, 0.1f), c.position, 1e-5f);
    EXPECT_NEAR(velocity, c.velocity, 1e-5f);
  }
}

struct Approach {
  float smoothTime;
  float maxSpeed;
  float deltaTime;
};

class SmoothDampApproach : public ::testing::TestWithParam<Approach> {};

TEST_P(SmoothDampApproach, ArrivesWithoutOvershootOrSpeeding) {
  const auto [smoothTime, maxSpeed, deltaTime] = GetParam();
  const float start = -4.0f;
  const float target = 6.0f;
  const float seconds = (target - start) / std::min(maxSpeed, 1e6f) + 10.0f * smoothTime;
  float position = start;
  float velocity = 0.0f;
  for (float time = 0.0f; time < seconds; time += deltaTime) {
    const float next = SmoothDamp(position, target, velocity, smoothTime, maxSpeed, deltaTime);
    ASSERT_GE(next, position) << "moved away at t=" << time;
    ASSERT_LE(next, target) << "overshot at t=" << time;
    ASSERT_LE(next - position, maxSpeed * deltaTime * 1.0001f) << "too fast at t=" << time;
    position = next;
  }
  EXPECT_NEAR(position, target, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Motion, SmoothDampApproach,
                         ::testing::Values(Approach{0.3f, kUnlimitedSpeed, 1.0f / 60.0f},
                                           Approach{0.3f, 5.0f, 1.0f / 60.0f},
                                           Approach{1.0f, 2.0f, 1.0f / 30.0f},
                                           Approach{0.5f, 1.0f, 0.1f}));

TEST(SmoothDamp, LandsOnTargetAndStopsInsteadOfOvershooting) {
  float velocity = 100.0f;
  EXPECT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.3f, kUnlimitedSpeed, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);

  glm::vec3 velocity3(0.0f, 0.0f, 100.0f);
  EXPECT_EQ(SmoothDamp(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), velocity3, 0.3f,
                       kUnlimitedSpeed, 0.1f),
            glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(velocity3, glm::vec3(0.0f));
}

TEST(SmoothDamp, DegenerateTimesStayFinite) {
  float snapVelocity = 0.0f;
  const float snapped = SmoothDamp(0.0f, 10.0f, snapVelocity, 0.0f, kUnlimitedSpeed, 1.0f / 60.0f);
  EXPECT_NEAR(snapped, 10.0f, 1e-2f);
  EXPECT_TRUE(std::isfinite(snapVelocity));

  float velocity = 0.0f;
  EXPECT_EQ(SmoothDamp(3.0f, 3.0f, velocity, 0.3f, kUnlimitedSpeed, 0.0f), 3.0f);
  EXPECT_EQ(velocity, 0.0f);
  glm::vec3 velocity3(0.0f);
  EXPECT_EQ(SmoothDamp(glm::vec3(1.0f), glm::vec3(5.0f), velocity3, 0.3f, 2.0f, 0.0f),
            glm::vec3(1.0f));
  EXPECT_FALSE(std::isnan(velocity3.x));
}

// The vector form clamps the length of the move, not each axis, so on a diagonal it travels the
// same distance as the scalar form does along a line.
TEST(SmoothDamp, VectorFormMatchesScalarFormAlongItsDirection) {
  const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, -2.0f, 2.0f));
  for (const float maxSpeed : {kUnlimitedSpeed, 1.5f}) {
    SCOPED_TRACE(maxSpeed);
    float position = 0.0f;
    float velocity = 0.0f;
    glm::vec3 position3(0.0f);
    glm::vec3 velocity3(0.0f);
    for (int frame = 0; frame < 120; ++frame) {
      position = SmoothDamp(position, 9.0f, velocity, 0.4f, maxSpeed, 1.0f / 60.0f);
      position3 = SmoothDamp(position3, direction * 9.0f, velocity3, 0.4f, maxSpeed, 1.0f / 60.0f);
      ASSERT_TRUE(Near(position3, direction * position, 1e-4f)) << "frame " << frame;
    }
  }
}

TEST(MoveTowards, StepsByMaxDeltaAndLandsExactly) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 3.0f, 3.0f},   {10.0f, 0.0f, 3.0f, 7.0f},   {0.1f, 0.3f, 0.2f, 0.3f},
      {0.0f, 10.0f, 15.0f, 10.0f}, {0.0f, 10.0f, -3.0f, -3.0f},  // negative steps away
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  }
}

TEST(MoveTowards, VectorStepsAlongTheLineAndLandsExactly) {
  const glm::vec3 target(3.0f, 4.0f, 0.0f);
  EXPECT_TRUE(Near(MoveTowards(glm::vec3(0.0f), target, 1.0f), {0.6f, 0.8f, 0.0f}, 1e-6f));
  EXPECT_EQ(MoveTowards(glm::vec3(0.0f), target, 5.0f), target);
  EXPECT_EQ(MoveTowards(glm::vec3(0.1f, 0.2f, 0.3f), glm::vec3(0.3f, 0.2f, 0.1f), 1.0f),
            glm::vec3(0.3f, 0.2f, 0.1f));
  EXPECT_EQ(MoveTowards(target, target, 0.0f), target);
}

}  // namespace
}  // namespace engine
