#include "platform/tween/punch_driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

PunchDriver::PunchDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 punch,
                         int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchDriver::Apply(float progress) {
  // At the end the offset is zero and the start comes back bit for bit.
  if (progress >= 1) {
    setter_(start_);
    return;
  }
  float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(vibrato_) * progress);
  if (swing < 0) swing *= elasticity_;
  setter_(start_ + punch_ * (swing * (1 - progress)));
}

}  // namespace engine
