#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/poolable.h"
#include "platform/core/ref.h"

namespace tt {

// Short scale animations of a figure's model, on the model alone: the body and its collider
// never move or grow. Driven by game time in Update, without allocating. The resting scale is
// read when a bounce starts from rest and is put back exactly when it ends, is stopped, or the
// figure goes back to its pool.
class VisualBounce : public engine::Component, public engine::Poolable {
 public:
  enum class Kind { None, PopIn, Squash };

  static constexpr float kPopInSeconds = 0.2f;
  static constexpr float kSquashSeconds = 0.35f;

  engine::PartRef<engine::GameObject> Visual;

  // Grows from nothing to a little past its size and settles.
  void PopIn() { Begin(Kind::PopIn); }
  // Starts flattened and wide, stretches up, and settles.
  void Squash() { Begin(Kind::Squash); }
  // Back to the resting scale now.
  void Stop();
  Kind playing() const { return _kind; }

  void Update() override;
  void OnDespawned() override { Stop(); }

 private:
  void Begin(Kind kind);

  Kind _kind = Kind::None;
  float _elapsed = 0;
  glm::vec3 _restScale{1};
};

}  // namespace tt
