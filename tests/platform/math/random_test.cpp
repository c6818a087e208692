#include "platform/math/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace engine {
namespace {

// The generator is process-wide: every test starts from a known seed so order cannot matter.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(1234); }
};

std::vector<float> MixedDraws() {
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(Random::Range(-100, 100)));
    draws.push_back(Random::Value());
    draws.push_back(Random::Range(-1.0f, 1.0f));
    draws.push_back(Random::InsideUnitCircle().x);
    draws.push_back(Random::InsideUnitSphere().z);
  }
  return draws;
}

TEST_F(RandomTest, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
  Random::InitState(7);
  const std::vector<float> first = MixedDraws();
  Random::InitState(7);
  EXPECT_EQ(MixedDraws(), first);
  Random::InitState(8);
  EXPECT_NE(MixedDraws(), first);
}

// Pinned so that every compiler and standard library keeps producing the same levels.
TEST_F(RandomTest, SequenceForAFixedSeedNeverChanges) {
  Random::InitState(42);
  std::array<int, 6> draws{};
  for (int& draw : draws) draw = Random::Range(0, 1000);
  EXPECT_EQ(draws, (std::array<int, 6>{949, 680, 395, 610, 434, 417}));
}

struct IntRange {
  int min, max;
};

class RandomIntRange : public RandomTest, public ::testing::WithParamInterface<IntRange> {};

TEST_P(RandomIntRange, StaysInsideAndNeverReturnsTheUpperBound) {
  const auto [min, max] = GetParam();
  const long long span = static_cast<long long>(max) - min;
  std::vector<bool> seen(span <= 64 ? static_cast<std::size_t>(span) : 0, false);
  for (int i = 0; i < 20000; ++i) {
    const int value = Random::Range(min, max);
    ASSERT_GE(value, min);
    ASSERT_LT(value, max);
    if (!seen.empty()) seen[static_cast<std::size_t>(value - min)] = true;
  }
  for (std::size_t i = 0; i < seen.size(); ++i)
    EXPECT_TRUE(seen[i]) << "never drew " << min + static_cast<int>(i);
}

INSTANTIATE_TEST_SUITE_P(Random, RandomIntRange,
                         ::testing::Values(IntRange{0, 10}, IntRange{-3, 2}, IntRange{5, 6},
                                           IntRange{INT_MIN, INT_MAX}, IntRange{-5, INT_MAX},
                                           IntRange{INT_MIN, INT_MIN + 3}));

TEST_F(RandomTest, IntRangeWithNoRoomReturnsTheLowerBound) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST_F(RandomTest, IntRangeIsUniform) {
  std::array<int, 7> counts{};
  const int draws = 70000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 7))];
  for (const int count : counts) EXPECT_NEAR(count, draws / 7, draws / 7 / 20);
}

class RandomFloatRange : public RandomTest,
                         public ::testing::WithParamInterface<std::array<float, 2>> {};

TEST_P(RandomFloatRange, StaysInsideEitherWayRound) {
  const auto [a, b] = GetParam();
  for (int i = 0; i < 20000; ++i) {
    const float value = Random::Range(a, b);
    ASSERT_GE(value, std::fmin(a, b));
    ASSERT_LE(value, std::fmax(a, b));
  }
}

INSTANTIATE_TEST_SUITE_P(Random, RandomFloatRange,
                         ::testing::Values(std::array{0.0f, 1.0f}, std::array{-2.5f, 7.0f},
                                           std::array{3.0f, -1.0f}, std::array{0.1f, 0.3f},
                                           std::array{-FLT_MAX, FLT_MAX}, std::array{2.0f, 2.0f}));

// Both ends are drawn with probability 2^-23 each; the sequence is fixed, so the search is too.
TEST_F(RandomTest, FloatRangeCanReturnBothBounds) {
  for (const auto [a, b] : {std::array{0.0f, 1.0f}, std::array{0.1f, 0.7f}}) {
    bool sawA = false;
    bool sawB = false;
    for (int i = 0; i < (1 << 27) && !(sawA && sawB); ++i) {
      const float value = Random::Range(a, b);
      sawA = sawA || value == a;
      sawB = sawB || value == b;
    }
    EXPECT_TRUE(sawA) << a;
    EXPECT_TRUE(sawB) << b;
  }
}

TEST_F(RandomTest, InsideUnitCircleFillsTheDiscEvenly) {
  const int draws = 20000;
  std::array<int, 4> quadrants{};
  int innerHalf = 0;
  for (int i = 0; i < draws; ++i) {
    const glm::vec2 p = Random::InsideUnitCircle();
    ASSERT_LE(glm::length(p), 1.0f);
    ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    if (glm::length(p) < 0.5f) ++innerHalf;
  }
  for (const int count : quadrants) EXPECT_NEAR(count, draws / 4, draws / 40);
  // Area, not radius, is uniform: a quarter of the draws fall within half the radius.
  EXPECT_NEAR(static_cast<double>(innerHalf) / draws, 0.25, 0.02);
}

TEST_F(RandomTest, InsideUnitSphereFillsTheBallEvenly) {
  const int draws = 40000;
  std::array<int, 8> octants{};
  int innerHalf = 0;
  for (int i = 0; i < draws; ++i) {
    const glm::vec3 p = Random::InsideUnitSphere();
    ASSERT_LE(glm::length(p), 1.0f);
    ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];
    if (glm::length(p) < 0.5f) ++innerHalf;
  }
  for (const int count : octants) EXPECT_NEAR(count, draws / 8, draws / 80);
  EXPECT_NEAR(static_cast<double>(innerHalf) / draws, 0.125, 0.015);
}

}  // namespace
}  // namespace engine
