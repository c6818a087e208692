#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"

namespace tt {

// A stand-in of a figure that died in a fight, thrown away from the blow: it flies on an arc,
// tumbles, and shrinks away. Decoration only: it has no body and touches nothing. Idle, it stays
// active with its parts switched off, since activating a tree allocates and switching parts
// does not; FightEffects keeps a fixed set of them.
class KnockedFigure : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.7f;
  static constexpr float kGravity = 14.0f;  // world units per second squared
  // Built 0.5 units tall around its middle, so that it tumbles about its waist.
  static constexpr float kHalfHeight = 0.25f;

  // Tinted by Throw; the first is the head, drawn lighter.
  std::vector<engine::PartRef<engine::MeshRenderer>> Parts;

  // Shows its middle at `from`, `size` times as tall as the figure it was built as, flying at
  // `velocity` (world units per second).
  void Throw(glm::vec3 from, glm::vec3 velocity, glm::vec4 color, float size);
  bool IsFlying() const { return _flying; }
  // Switches the parts off until the next throw.
  void Land();

  void Update() override;

 private:
  void ShowParts(bool show);

  glm::vec3 _velocity{0};
  glm::vec3 _spinAxis{1, 0, 0};
  float _size = 1;
  float _elapsed = 0;
  bool _flying = false;
};

}  // namespace tt
