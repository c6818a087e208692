/*
 * Plays a unit's death from whichever of its shadow, particle burst and blood mark are present.
 */
#include "units/death_visuals.h"

#include "foundation/component_extensions.h"
#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"

namespace tt {

void PlayDeathVisuals(engine::Component& owner, const UnitVisuals& visuals, float bloodScale) {
  const engine::PartRef<engine::GameObject>& shadow = visuals.Shadow;
  const engine::PartRef<engine::ParticleSystem>& dieParticle = visuals.DieParticle;
  const engine::PartRef<engine::GameObject>& blood = visuals.Blood;
  if (shadow) shadow->SetActive(false);
  if (dieParticle) {
    // A soldier's burst sleeps until its death, so that the army wakes without it.
    dieParticle->gameObject().SetActive(true);
    dieParticle->Play();
    // The call holds its own copy of the reference, since `visuals` may be gone 0.3 seconds later,
    // and tests it again when it runs.
    ComponentExtensions::Invoke(owner, [dieParticle] { if (dieParticle) dieParticle->emissionEnabled = false; }, 0.3f);
  }
  if (blood) {
    blood->SetActive(true);
    engine::Transform& mark = blood->transform();
    // Set to zero first, so that the one-second growth to `bloodScale` starts from nothing.
    mark.SetLocalScale(glm::vec3(0.0f));
    engine::ScaleTo(mark, bloodScale, 1.0f);
  }
}

}  // namespace tt
