#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

namespace tt {

// What soldiers and enemies show of themselves, and of their death.
struct UnitVisuals {
  engine::PartRef<engine::ParticleSystem> DieParticle;
  engine::PartRef<engine::GameObject> Blood;  // hidden until death
  engine::PartRef<engine::GameObject> Visual;
  engine::PartRef<engine::GameObject> Shadow;
};

// A death as they show it: the shadow goes, a short burst plays (its object woken if it sleeps),
// and the blood mark grows on the ground to its authored size. The burst's end belongs to `owner`.
void PlayDeathVisuals(engine::Component& owner, const UnitVisuals& visuals, float bloodScale);

}  // namespace tt
