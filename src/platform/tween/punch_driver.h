#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/tween/tween_driver.h"

namespace engine {

// Shakes a value around its start by `punch`, decaying to exactly the start at the end.
// vibrato: oscillations over the whole tween (at least 1); elasticity in [0, 1]: how far each
// swing back goes past the start, as a share of the swing out.
class PunchDriver final : public TweenDriver {
 public:
  PunchDriver(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 punch,
              int vibrato, float elasticity);

  void Begin() override { start_ = getter_(); }
  void Apply(float progress) override;
  // A punch always comes back: every loop shakes around the same start.
  void NextIncrement() override {}

 private:
  std::function<glm::vec3()> getter_;
  std::function<void(glm::vec3)> setter_;
  glm::vec3 punch_;
  glm::vec3 start_{0};
  int vibrato_;
  float elasticity_;
};

}  // namespace engine
