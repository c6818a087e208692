#pragma once

#include "level/path_point.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

namespace tt {

// A path point on the way: it sparkles while the player may draw a route.
class Tower final : public PathPoint {
 public:
  engine::Ref<engine::ParticleSystem> Particle1;
  engine::Ref<engine::ParticleSystem> Particle2;

  void Update() override;
};

}  // namespace tt
