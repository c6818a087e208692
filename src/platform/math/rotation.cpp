#include "platform/math/rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include "platform/math/scalar.h"

namespace engine {
namespace {

// Shortest arc from +Z onto a unit direction.
glm::quat TurnForwardOnto(glm::vec3 direction) {
  if (direction.z < -0.999999f) return glm::quat(0.0f, 0.0f, 1.0f, 0.0f);  // half turn about +Y
  // Half-angle form: (1 + cos, +Z x direction), normalised.
  return glm::normalize(glm::quat(1.0f + direction.z, -direction.y, direction.x, 0.0f));
}

float WrapDegrees(double degrees) {
  const float wrapped = Repeat(static_cast<float>(degrees), 360.0f);
  return wrapped < 360.0f ? wrapped : 0.0f;
}

}  // namespace

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  const float length = glm::length(axis);
  if (length == 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat Euler(float x, float y, float z) {
  return AngleAxis(y, {0.0f, 1.0f, 0.0f}) * AngleAxis(x, {1.0f, 0.0f, 0.0f}) *
         AngleAxis(z, {0.0f, 0.0f, 1.0f});
}

glm::vec3 EulerAngles(glm::quat rotation) {
  // Double precision keeps the round trip through Euler tight near the poles.
  const glm::dquat q = glm::normalize(glm::dquat(rotation));
  // Entries m<row><column> of the rotation matrix Ry * Rx * Rz.
  const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
  const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

  const double cosX = std::hypot(m02, m22);
  const double x = std::atan2(-m12, cosX);
  double y = 0.0;
  double z = 0.0;
  if (cosX > 1e-6) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Gimbal lock: only y -+ z is defined; with z = 0 the first column gives y.
    y = std::atan2(-m20, m00);
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const float forwardSquared = glm::dot(forward, forward);
  if (forwardSquared < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 f = forward * (1.0f / std::sqrt(forwardSquared));

  const glm::vec3 right = glm::cross(up, f);
  const float rightSquared = glm::dot(right, right);
  // Below ~1e-5 rad between up and forward the cross product is rounding noise.
  if (rightSquared <= 1e-10f * glm::dot(up, up)) return TurnForwardOnto(f);

  const glm::vec3 r = right * (1.0f / std::sqrt(rightSquared));
  return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

float Angle(glm::quat a, glm::quat b) {
  const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  return glm::slerp(from, to, maxDegreesDelta / angle);
}

}  // namespace engine
