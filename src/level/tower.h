#pragma once

#include "level/gate.h"
#include "level/path_point.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

namespace tt {

// A path point on the way, maybe with a gate; it sparkles while the player may draw a route.
class Tower final : public PathPoint {
 public:
  engine::Ref<tt::Gate> Gate;
  engine::Ref<engine::ParticleSystem> Particle1;
  engine::Ref<engine::ParticleSystem> Particle2;

  void Update() override;
};

}  // namespace tt
