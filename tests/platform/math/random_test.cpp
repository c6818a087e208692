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

// `from` is drawn, `to` never is, whichever of the two is larger.
struct IntRange {
  int from, to;
};

class RandomIntRange : public RandomTest, public ::testing::WithParamInterface<IntRange> {};

TEST_P(RandomIntRange, StaysInsideAndNeverReturnsTheExcludedBound) {
  const auto [from, to] = GetParam();
  const long long lowest = from < to ? from : static_cast<long long>(to) + 1;
  const long long highest = from < to ? static_cast<long long>(to) - 1 : from;
  const long long span = highest - lowest + 1;
  std::vector<bool> seen(span <= 64 ? static_cast<std::size_t>(span) : 0, false);
  for (int i = 0; i < 20000; ++i) {
    const int value = Random::Range(from, to);
    ASSERT_GE(value, lowest);
    ASSERT_LE(value, highest);
    if (!seen.empty()) seen[static_cast<std::size_t>(value - lowest)] = true;
  }
  for (std::size_t i = 0; i < seen.size(); ++i)
    EXPECT_TRUE(seen[i]) << "never drew " << lowest + static_cast<long long>(i);
}

INSTANTIATE_TEST_SUITE_P(Random, RandomIntRange,
                         ::testing::Values(IntRange{0, 10}, IntRange{-3, 2}, IntRange{5, 6},
                                           IntRange{INT_MIN, INT_MAX}, IntRange{-5, INT_MAX},
                                           IntRange{INT_MIN, INT_MIN + 3},
                                           // reversed: a bad bush's default "-10,-50" takes 10 to 49
                                           IntRange{-10, -50}, IntRange{3, -2}, IntRange{6, 5},
                                           IntRange{INT_MAX, INT_MIN}, IntRange{INT_MIN + 3, INT_MIN}));

// A reversed range takes the draw of the normal range of its width and steps down from `from`;
// equal bounds take no draw at all.
TEST_F(RandomTest, ReversedIntRangeStepsDownByANormalDrawAndEqualBoundsTakeNone) {
  struct Case {
    int from, to;
    int normalFrom, normalTo;
  };
  for (const Case c : {Case{-10, -50, 0, 40}, Case{7, 3, 0, 4}}) {
    Random::InitState(42);
    std::array<int, 20> drawn{};
    for (int& draw : drawn) draw = Random::Range(c.from, c.to);
    Random::InitState(42);
    for (const int draw : drawn) EXPECT_EQ(draw, c.from - Random::Range(c.normalFrom, c.normalTo)) << c.from << "," << c.to;
  }
  for (const int bound : {5, -10, 0, INT_MIN}) {
    Random::InitState(9);
    const float next = Random::Value();
    Random::InitState(9);
    EXPECT_EQ(Random::Range(bound, bound), bound);
    EXPECT_EQ(Random::Value(), next) << "no draw taken for " << bound;
  }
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
