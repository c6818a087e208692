#pragma once

#include <glm/vec3.hpp>

namespace tt {

struct MathHelper {
  // Linear map of [from1, to1] onto [from2, to2], not clamped.
  static float Remap(float value, float from1, float to1, float from2, float to2);
  // Unit vector from one point to another; equal points give NaN, so callers pass distinct ones.
  static glm::vec3 DirectionTo(glm::vec3 from, glm::vec3 target);
  // The remainder by 360 (sign of the angle), minus 360 when above 180. Angles below -180
  // keep their remainder: -270 stays -270.
  static float NormalizeAngle180(float eulerAngle);

  // Integer sums that stop at the int limits instead of wrapping: counts of coins, power taken.
  static int SaturatingAdd(int a, int b);
  static int SaturatingSubtract(int a, int b);
  // The nearest int, exact halves to the even one; values beyond the int range give its limit,
  // NaN gives 0.
  static int SaturatingRound(float value);
};

struct Vector3Extensions {
  static glm::vec3 noY(glm::vec3 v) { return {v.x, 0, v.z}; }
};

}  // namespace tt
