#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/particle_system.h"

namespace tt {

// How each particle of an effect flies and looks, set in one go; the defaults are the particle
// system's own, so an effect names only what it changes.
struct ParticleLook {
  float lifetime = 5;  // seconds
  glm::vec2 startSpeed{5, 5};
  engine::ParticleShape shape = engine::ParticleShape::Cone;
  float coneAngle = 25;  // degrees
  float gravity = 0;     // negative floats up
  float startSize = 1;
  glm::vec2 sizeOverLife{1, 1};
  glm::vec4 startColor{1};
  glm::vec4 endColor{1};
};

inline void ApplyLook(engine::ParticleSystem& particles, const ParticleLook& look) {
  particles.lifetime = look.lifetime;
  particles.startSpeed = look.startSpeed;
  particles.shape = look.shape;
  particles.coneAngle = look.coneAngle;
  particles.gravity = look.gravity;
  particles.startSize = look.startSize;
  particles.sizeOverLife = look.sizeOverLife;
  particles.startColor = look.startColor;
  particles.endColor = look.endColor;
}

}  // namespace tt
