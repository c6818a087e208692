#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace tt {

// Keeps its object at a fixed offset from another one: exactly on it, or with `smooth` eased
// towards it. The offset is the one the two have when this first starts. Moves after the
// frame's updates, so the followed object has made its own move of the frame.
class FollowGO : public engine::Component {
 public:
  engine::Ref<engine::GameObject> followGO;
  float damp = 0.3f;  // seconds, smoothing time
  glm::vec3 moveOffset{0.0f};  // world units, from the followed object to this one
  glm::vec3 velocity{0.0f};  // smoothing state, world units per second
  bool follow = true;
  bool smooth = false;
  glm::vec3 targetPosition{0.0f};  // where this frame's move aims

  void Start() override;
  void LateUpdate() override;

  void SetMoveOffset(glm::vec3 offset) { moveOffset = offset; }
  void SetNewTarget(engine::GameObject& target) { followGO = target; }
  // Switches following off or back on.
  void Follow() { follow = !follow; }
};

}  // namespace tt
