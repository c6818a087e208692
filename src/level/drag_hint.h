#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace tt {

// Moves a hint's hand the way a route is drawn on the current stage: down onto the starting
// point, along over a tower that neighbours the enemy group, onto the enemies, up again, and
// over from the start. The route is read from the stage each time the hint is shown.
class DragHint : public engine::Component {
 public:
  float Speed = 4.5f;         // world units per second of game time while dragging
  float PressSeconds = 0.4f;  // lowering at the start and lifting at the end, each
  float RaisedHeight = 0.9f;  // of the fingertip over the ground while up, world units
  float PressedHeight = 0.15f;

  void OnEnable() override;
  void Update() override;

 private:
  glm::vec3 PointAlong(float distance) const;

  std::array<glm::vec3, 3> _stops{};
  int _stopCount = 0;
  float _length = 0;  // of the route, world units
  float _time = 0;    // into the current showing, seconds
};

}  // namespace tt
