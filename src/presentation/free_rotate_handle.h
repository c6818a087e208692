#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace tt {

// Keeps its object's world orientation, the one it had when activated, whatever its parents do.
class FreeRotateHandle : public engine::Component {
 public:
  glm::quat rot{1, 0, 0, 0};
  float size = 2;  // of the handle as designers see it; the behaviour does not use it

  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace tt
