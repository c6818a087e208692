#include "foundation/math_helper.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace tt {

float MathHelper::Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

glm::vec3 MathHelper::DirectionTo(glm::vec3 from, glm::vec3 target) {
  const glm::vec3 offset = target - from;
  return offset / glm::length(offset);
}

float MathHelper::NormalizeAngle180(float eulerAngle) {
  const float e = std::fmod(eulerAngle, 360.0f);
  return e > 180 ? e - 360 : e;
}

}  // namespace tt
