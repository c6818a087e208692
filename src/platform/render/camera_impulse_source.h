#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace engine {

// Knocks its object (a camera node) along `velocity` and back: each impulse is one smooth bump
// of `duration` seconds of real time, so it plays while the game is frozen. The bump is added to
// the local position as per-frame changes, so whatever else moves the node keeps its effect and
// the node ends where it would have been. A new impulse restarts the bump.
class CameraImpulseSource final : public Component {
 public:
  glm::vec3 velocity{0.0f, -1.0f, 0.0f};  // direction and size of the bump's peak, local units
  float force = 0.15f;
  float duration = 0.2f;  // seconds

  void GenerateImpulse();
  bool IsPlaying() const { return remaining_ > 0; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  // The bump's offset `elapsed` seconds into an impulse: 0 at both ends, its peak in the middle.
  glm::vec3 Offset(float elapsed) const;

  float remaining_ = 0;  // seconds of the impulse still to play
  glm::vec3 applied_{0.0f};  // the part of the local position that is the bump
};

}  // namespace engine
