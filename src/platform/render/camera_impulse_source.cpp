/*
 * Plays half a sine wave as an offset on the local position. GenerateImpulse sets the countdown,
 * LateUpdate swaps the last offset for the new one, and OnDisable takes out what is left.
 */
#include "platform/render/camera_impulse_source.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {

void CameraImpulseSource::GenerateImpulse() { remaining_ = std::max(duration, 0.0f); }

void CameraImpulseSource::LateUpdate() {
  // Testing applied_ as well lets an impulse restarted with zero duration still remove the old
  // offset.
  if (remaining_ <= 0 && applied_ == glm::vec3(0.0f)) return;
  remaining_ -= world().time().unscaledDeltaTime();
  const glm::vec3 target = remaining_ > 0 ? Offset(duration - remaining_) : glm::vec3(0.0f);
  Transform& node = transform();
  node.SetLocalPosition(node.localPosition() + target - applied_);
  applied_ = target;
  remaining_ = std::max(remaining_, 0.0f);
}

void CameraImpulseSource::OnDisable() {
  transform().SetLocalPosition(transform().localPosition() - applied_);
  applied_ = glm::vec3(0.0f);
  remaining_ = 0;
}

glm::vec3 CameraImpulseSource::Offset(float elapsed) const {
  return velocity * force * std::sin(glm::pi<float>() * elapsed / duration);
}

}  // namespace engine
