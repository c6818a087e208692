/*
 * Pins down how small math, collection and hierarchy helpers behave at their edges, such as values
 * outside a range, integer limits, empty collections and inactive children. The math tests run
 * tables of cases. The collection tests seed the shared random generator first, so their draws
 * repeat from run to run, and the hierarchy tests start from a parent with three children.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>

#include "foundation/collections_extensions.h"
#include "foundation/hierarchy_tools.h"
#include "foundation/math_helper.h"
#include "platform/core/world.h"

namespace tt {
namespace {

TEST(MathHelperTest, RemapIsLinearAndUnclamped) {
  struct Case {
    float value, from1, to1, from2, to2, expected;
  };
  // 150 lies halfway from 100 to 200 and gives 1 + 0.5 * 0.3 = 1.15; 250 and 50 go past the ends.
  // The last case has a target range that runs downwards.
  for (const Case c : {Case{150, 100, 200, 1, 1.3f, 1.15f}, {250, 100, 200, 1, 1.3f, 1.45f},
                       {50, 100, 200, 1, 1.3f, 0.85f}, {2, 0, 4, 10, 0, 5}}) {
    EXPECT_NEAR(MathHelper::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected, 1e-5f) << c.value;
  }
}

TEST(MathHelperTest, NormalizeAngle180KeepsTheRemainderAndFoldsOnlyAbove180) {
  struct Case {
    float angle, expected;
  };
  // The angle is first reduced by whole turns, then lowered by 360 only if above 180. So 540
  // becomes 180 and stays, 190 becomes -170, and -190 is left below -180: the result is not
  // confined to -180 to 180.
  for (const Case c : {Case{190, -170}, {540, 180}, {-190, -190}, {-270, -270}, {720, 0}, {-540, -180}, {90, 90}}) {
    EXPECT_FLOAT_EQ(MathHelper::NormalizeAngle180(c.angle), c.expected) << c.angle;
  }
}

TEST(MathHelperTest, DirectionToIsAUnitVectorAndNaNForEqualPoints) {
  const glm::vec3 d = MathHelper::DirectionTo({1, 0, 0}, {1, 0, 5});
  EXPECT_FLOAT_EQ(d.z, 1);
  EXPECT_FLOAT_EQ(d.x, 0);
  // Equal points have a zero-length difference, which has no direction, so callers must rule them
  // out or test for NaN.
  EXPECT_TRUE(std::isnan(MathHelper::DirectionTo({1, 2, 3}, {1, 2, 3}).x));
  EXPECT_EQ(Vector3Extensions::noY({1, 2, 3}), glm::vec3(1, 0, 3));
}

// Signed overflow is undefined in C++, so these helpers have to stop at the limit without ever
// forming the overflowing int.
TEST(MathHelperTest, SumsStopAtTheIntLimits) {
  struct Case {
    int a, b, sum, difference;
  };
  // 0 - INT_MIN is one more than INT_MAX, so it stops there; -5 - INT_MAX is four below INT_MIN.
  for (const Case c : {Case{2, 3, 5, -1}, {INT_MAX, 1, INT_MAX, INT_MAX - 1}, {INT_MAX, INT_MAX, INT_MAX, 0},
                       {INT_MIN, -1, INT_MIN, INT_MIN + 1}, {INT_MIN, 1, INT_MIN + 1, INT_MIN}, {0, INT_MIN, INT_MIN, INT_MAX},
                       {-5, INT_MAX, INT_MAX - 5, INT_MIN}}) {
    EXPECT_EQ(MathHelper::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(MathHelper::SaturatingSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
}

TEST(MathHelperTest, SaturatingRoundSendsHalvesToEvenAndStopsAtTheIntLimits) {
  struct Case {
    float value;
    int rounded;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // 2147483648 is 2 to the power 31, the first float too big for an int, while its negative is
  // exactly INT_MIN. NaN becomes 0.
  for (const Case c : {Case{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1.4f, 1}, {2147483648.0f, INT_MAX}, {1e30f, INT_MAX}, {inf, INT_MAX},
                       {-2147483648.0f, INT_MIN}, {-1e30f, INT_MIN}, {-inf, INT_MIN}, {std::nanf(""), 0}}) {
    EXPECT_EQ(MathHelper::SaturatingRound(c.value), c.rounded) << c.value;
  }
}

TEST(CollectionsExtensionsTest, RandomOtherElementAlternatesOnTwoElements) {
  engine::Random::InitState(7);
  std::array<int, 2> items{10, 20};
  // Holds the index of the last pick. The call updates it, so the caller must keep it between
  // calls; -1 excludes nothing.
  int excluded = -1;
  int previous = CollectionsExtensions::RandomOtherElement<int>(items, excluded);
  for (int i = 0; i < 20; ++i) {
    // With one of two elements excluded a single choice is left, so the picks must alternate.
    const int next = CollectionsExtensions::RandomOtherElement<int>(items, excluded);
    EXPECT_NE(next, previous);
    previous = next;
  }
}

TEST(CollectionsExtensionsTest, RandomOtherElementNeverRepeatsAndASingleElementIsKept) {
  engine::Random::InitState(3);
  // Each element equals its own index, so a pick can be compared with the excluded index and used
  // to count in seen.
  std::array<int, 5> items{0, 1, 2, 3, 4};
  int excluded = -1;
  int last = -1;
  std::array<int, 5> seen{};
  for (int i = 0; i < 200; ++i) {
    const int pick = CollectionsExtensions::RandomOtherElement<int>(items, excluded);
    EXPECT_NE(pick, last);
    EXPECT_EQ(excluded, pick);
    ++seen[static_cast<size_t>(pick)];
    last = pick;
  }
  for (int count : seen) EXPECT_GT(count, 0);

  std::array<int, 1> single{42};
  // An index outside the array shows that the call leaves it untouched when there is only one
  // element.
  int kept = 5;
  EXPECT_EQ(CollectionsExtensions::RandomOtherElement<int>(single, kept), 42);
  EXPECT_EQ(kept, 5);
}

TEST(CollectionsExtensionsTest, EmptyCollectionsHaveNoElement) {
  std::span<int> empty;
  int excluded = -1;
  EXPECT_THROW(CollectionsExtensions::RandomElement(empty), std::out_of_range);
  EXPECT_THROW(CollectionsExtensions::RandomOtherElement(empty, excluded), std::out_of_range);
}

TEST(CollectionsExtensionsTest, RandomElementStaysInRangeAndReachesEveryIndex) {
  engine::Random::InitState(11);
  std::array<int, 4> items{0, 1, 2, 3};
  std::array<int, 4> seen{};
  // With 400 draws over four elements, a range that is one short would leave the last count at
  // zero.
  for (int i = 0; i < 400; ++i) ++seen[static_cast<size_t>(CollectionsExtensions::RandomElement<int>(items))];
  for (int count : seen) EXPECT_GT(count, 0);
}

class HierarchyToolsTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::Transform& parent = world.CreateGameObject("parent").transform();

  void SetUp() override {
    for (const char* name : {"a", "b", "c"}) world.CreateGameObject(name, &parent);
    // Children keep the order of creation, so this is "b".
    parent.GetChild(1).gameObject().SetActive(false);
  }
};

TEST_F(HierarchyToolsTest, DestroyAllChildrenLeavesThemUntilTheEndOfTheFrame) {
  HierarchyTools::KZ_DestroyAllChildren(parent);
  // Destruction is deferred, so code running later in the same frame still counts and finds the
  // children.
  EXPECT_EQ(parent.childCount(), 3);
  EXPECT_NE(parent.Find("a"), nullptr);
  world.Step(1.0f / 60);
  EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(HierarchyToolsTest, DestroyImmediateAllChildrenTakesInactiveOnesAtOnce) {
  // The parent itself is returned, so calls can be chained.
  EXPECT_EQ(&HierarchyTools::KZ_DestroyImmediateAllChildren(parent), &parent);
  EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(HierarchyToolsTest, FirstLevelChildrenInOrderWithInactiveOnesOnRequest) {
  auto names = [](const std::vector<engine::Transform*>& children) {
    std::vector<std::string> out;
    for (auto* child : children) out.push_back(child->gameObject().name());
    return out;
  };
  // Placed below "a" to show that the search does not go deeper than direct children.
  world.CreateGameObject("grandchild", &parent.GetChild(0));
  EXPECT_THAT(names(HierarchyExtensions::KZ_GetFirstLevelChildren(parent, false)), ::testing::ElementsAre("a", "c"));
  EXPECT_THAT(names(HierarchyExtensions::KZ_GetFirstLevelChildren(parent, true)),
              ::testing::ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace tt
