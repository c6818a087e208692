/*
 * Stateless float and vector helpers, plus int arithmetic that stops at the type's limits.
 */
#include "foundation/math_helper.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/geometric.hpp>

namespace tt {

float MathHelper::Remap(float value, float from1, float to1, float from2, float to2) {
  // Remap(5, 0, 10, 100, 200) gives 0.5 * 100 + 100 = 150; from1 and to1 must differ, as their
  // difference is the divisor.
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

glm::vec3 MathHelper::DirectionTo(glm::vec3 from, glm::vec3 target) {
  const glm::vec3 offset = target - from;
  return offset / glm::length(offset);
}

float MathHelper::NormalizeAngle180(float eulerAngle) {
  const float e = std::fmod(eulerAngle, 360.0f);
  // 270 becomes -90, 450 leaves 90, and exactly 180 stays 180.
  return e > 180 ? e - 360 : e;
}

namespace {

int ToIntLimits(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

// Widening before the addition keeps INT_MAX + 1 exact until it is clamped.
int MathHelper::SaturatingAdd(int a, int b) { return ToIntLimits(static_cast<long long>(a) + b); }

int MathHelper::SaturatingSubtract(int a, int b) { return ToIntLimits(static_cast<long long>(a) - b); }

int MathHelper::SaturatingRound(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exact in single precision; INT_MAX itself is not.
  constexpr float kBeyondInt = 2147483648.0f;
  if (value >= kBeyondInt) return INT_MAX;
  // The comparison is strict because -2^31 itself fits an int.
  if (value < -kBeyondInt) return INT_MIN;
  // Under the default rounding mode nearbyint sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace tt
