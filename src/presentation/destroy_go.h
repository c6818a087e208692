#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace tt {

// Removes its object `time` seconds of game time after each activation. With `Particle`, the
// first particle effect among its children stops emitting at that moment instead, and the
// object goes another `time` seconds later, so the last particles can fade.
class DestroyGO : public engine::Component {
 public:
  bool Particle = false;
  float time = 1;  // seconds of game time

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine DestroyLater();

  engine::PartRef<engine::ParticleSystem> particle_;  // found at creation among the children
};

}  // namespace tt
