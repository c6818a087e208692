#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

namespace tt {

// A death as soldiers and enemies show it: the shadow goes, a short burst plays, and a blood
// mark grows on the ground to its authored size. The burst's end belongs to `owner`.
void PlayDeathVisuals(engine::Component& owner, const engine::Ref<engine::GameObject>& shadow,
                      const engine::Ref<engine::ParticleSystem>& dieParticle, const engine::Ref<engine::GameObject>& blood,
                      float bloodScale);

}  // namespace tt
