/*
 * Checks the easing curves, first at and beyond both ends for each listed curve, then at one inner
 * point for those in the table. The second test runs once per table row, under the name given in
 * that row.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "platform/tween/ease.h"

namespace engine {
namespace {

// Kept by hand: a curve added to Ease is not tested at its ends until it is listed here.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo, Ease::InBack,     Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

TEST(Ease, EveryCurveIsExactlyZeroAtTheStartAndOneAtTheEnd) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // Times outside 0 to 1 are held at the nearer end, so -0.5 gives 0 and 1.5 gives 1, even for
    // curves that overshoot in between.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

// The name becomes part of a gtest name, so it has to be unique in the table and free of spaces
// and punctuation.
struct Point {
  const char* name;
  Ease ease;
  float t;
  float expected;
};

// gtest finds this through the namespace of Point; without it, failures would print the row as raw
// bytes.
void PrintTo(const Point& row, std::ostream* out) { *out << row.name; }

class EaseCurve : public ::testing::TestWithParam<Point> {};

// As an example, InOutBounce at 0.25 is half of InBounce at 0.5: 0.234375 / 2 = 0.1171875.
TEST_P(EaseCurve, MatchesTheHandComputedValue) {
  EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-6f);
}

// In-out curves are 0.5 at the middle by symmetry, so they are checked at a quarter.
const Point kPoints[] = {
    {"Linear", Ease::Linear, 0.5f, 0.5f},
    {"InSine", Ease::InSine, 0.5f, 0.29289322f},
    {"OutSine", Ease::OutSine, 0.5f, 0.70710678f},
    {"InOutSine", Ease::InOutSine, 0.25f, 0.14644661f},
    {"InQuad", Ease::InQuad, 0.5f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.75f, 0.875f},
    {"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
    {"InQuart", Ease::InQuart, 0.5f, 0.0625f},
    {"InExpo", Ease::InExpo, 0.5f, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.5f, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.25f, 0.015625f},
    {"InBack", Ease::InBack, 0.5f, -0.0876975f},
    {"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.25f, -0.09968184f},
    {"InElastic", Ease::InElastic, 0.5f, -0.015625f},
    {"OutElastic", Ease::OutElastic, 0.5f, 1.015625f},
    {"InBounce", Ease::InBounce, 0.5f, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.25f, 0.1171875f},
};

INSTANTIATE_TEST_SUITE_P(Ease, EaseCurve, ::testing::ValuesIn(kPoints), testing::CaseName());

}  // namespace
}  // namespace engine
