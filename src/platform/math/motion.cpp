/*
 * Moves a value or a point towards a target, either eased with a remembered velocity or by a
 * bounded straight step. SmoothDamp keeps no state of its own: the caller passes the same
 * currentVelocity back every frame. The vector versions work on the whole difference, so limits
 * apply to its length, not to each axis.
 */
#include "platform/math/motion.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

struct Damping {
  float omega;
  float decay;
};

Damping DampingFor(float smoothTime, float deltaTime) {
  const float omega = 2.0f / smoothTime;
  // With smoothTime 0.5 and deltaTime 0.25, omega is 4, x is 1 and decay is 1 / 2.715, about
  // 0.368.
  const float x = omega * deltaTime;
  // Cheap stand-in for exp(-x); games are tuned against this exact curve.
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const auto [omega, decay] = DampingFor(smoothTime, deltaTime);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // The speed limit works by shortening the gap: maxSpeed 10 and smoothTime 0.5 allow 5 units, so
  // a gap of 20 is eased as if the target were 5 away.
  const float change = std::min(std::max(current - target, -maxChange), maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // With the target above, passing it triggers the snap; with the target below, reaching or
  // passing it does. originalTarget is needed because target may have been pulled closer.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    // Unity divides (output - target) by deltaTime here: always 0, but NaN when deltaTime is 0.
    currentVelocity = 0.0f;
  }
  return output;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const auto [omega, decay] = DampingFor(smoothTime, deltaTime);
  const glm::vec3 originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  glm::vec3 change = current - target;
  const float changeSquared = glm::dot(change, change);
  if (changeSquared > maxChange * maxChange) {
    change = change / std::sqrt(changeSquared) * maxChange;
  }
  target = current - change;
  const glm::vec3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  glm::vec3 output = target + (change + temp) * decay;
  // A positive dot product means output lies beyond the target along the direction of travel.
  if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = glm::vec3(0.0f);
  }
  return output;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target >= current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
  const glm::vec3 toTarget = target - current;
  const float distanceSquared = glm::dot(toTarget, toTarget);
  // Squaring loses the sign, so maxDelta is tested first: -5 at distance 3 would otherwise pass as
  // 9 <= 25 and arrive instead of moving away. Zero distance returns early because it has no
  // direction to divide out.
  if (distanceSquared == 0.0f || (maxDelta >= 0.0f && distanceSquared <= maxDelta * maxDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(distanceSquared) * maxDelta;
}

}  // namespace engine
