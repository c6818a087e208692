#pragma once
// Temporary stand-in until the math module lands.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
namespace engine {
inline glm::quat Euler(float x, float y, float z) {
  auto a = [](float d, glm::vec3 axis) { return glm::angleAxis(glm::radians(d), axis); };
  return a(y, {0, 1, 0}) * a(x, {1, 0, 0}) * a(z, {0, 0, 1});
}
inline glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0}) {
  if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}
inline glm::vec3 EulerAngles(glm::quat) { return {}; }
}  // namespace engine
