#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/frame_hooks.h"

namespace tt {

// On the camera node under the holder: collects the small moves and turns asked for during a
// frame and applies them after every component's updates (the after-updates hook), on top of
// wherever the node stands. While the game is frozen (time scale 0) nothing is applied and what
// was asked for is dropped. Positions are local to the holder; angles are Euler degrees.
class CameraOffsetManager : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Takes the node's present local placement as its resting one and forgets pending changes.
  // Whoever moves the camera's resting placement calls this afterwards.
  void SetNewZero();
  // Changes of squared length below 1e-10 are not recorded.
  void ChangePositionBy(glm::vec3 change);
  void ChangeRotationBy(glm::vec3 eulerChange);
  // The change that would bring the node from where it is now to `position` / `euler`.
  void ChangePosition(glm::vec3 position);
  void ChangeRotation(glm::vec3 euler);
  // Back to the resting placement at once, not through the change lists.
  void ResetPosition();

 private:
  void ApplyChanges();

  std::vector<glm::vec3> _positionChangeVectors;
  std::vector<glm::vec3> _rotationChangeVectors;
  glm::vec3 _startingPosition{0.0f};
  glm::vec3 _startingRotation{0.0f};  // each angle in [0, 360)
  engine::HookId hook_;
};

}  // namespace tt
