#include "platform/math/scalar.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Case {
  float a, b, expected;
};

TEST(Repeat, WrapsIntoTheLengthFromEitherSide) {
  const Case cases[] = {{0.0f, 3.0f, 0.0f},  {4.0f, 3.0f, 1.0f}, {-1.0f, 3.0f, 2.0f},
                        {-3.0f, 3.0f, 0.0f}, {7.5f, 2.5f, 0.0f}, {-0.5f, 2.0f, 1.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Repeat(c.a, c.b), c.expected) << c.a << " in " << c.b;
}

TEST(PingPong, BouncesBetweenZeroAndLength) {
  const Case cases[] = {{0.0f, 2.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, {2.0f, 2.0f, 2.0f},
                        {3.5f, 2.0f, 0.5f}, {4.5f, 2.0f, 0.5f}, {-0.5f, 2.0f, 0.5f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(PingPong(c.a, c.b), c.expected) << c.a << " in " << c.b;
}

TEST(DeltaAngle, TakesTheShortWayRound) {
  const Case cases[] = {{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {1080.0f, 90.0f, 90.0f},
                        {-90.0f, 90.0f, 180.0f}, {0.0f, -190.0f, 170.0f}, {45.0f, 45.0f, 0.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DeltaAngle(c.a, c.b), c.expected) << c.a << " to " << c.b;
}

TEST(InverseLerp, GivesAClampedFractionAndZeroForAnEmptyRange) {
  struct Fraction {
    float a, b, value, expected;
  };
  const Fraction cases[] = {{2.0f, 4.0f, 3.0f, 0.5f},
                            {4.0f, 2.0f, 3.5f, 0.25f},
                            {2.0f, 4.0f, 9.0f, 1.0f},
                            {2.0f, 4.0f, -9.0f, 0.0f},
                            {3.0f, 3.0f, 3.0f, 0.0f}};
  for (const Fraction& c : cases) {
    EXPECT_FLOAT_EQ(InverseLerp(c.a, c.b, c.value), c.expected)
        << c.value << " in " << c.a << ".." << c.b;
  }
  EXPECT_EQ(Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);
}

}  // namespace
}  // namespace engine
