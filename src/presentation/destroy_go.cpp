/*
 * Each activation starts a countdown routine of one or two waits that ends by destroying the
 * object.
 */
#include "presentation/destroy_go.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"

namespace tt {

void DestroyGO::Awake() { particle_ = gameObject().GetComponentInChildren<engine::ParticleSystem>(true); }

void DestroyGO::OnEnable() { StartRoutine(DestroyLater()); }

engine::Routine DestroyGO::DestroyLater() {
  co_await engine::Seconds(time);
  // With `time` at 1, emission stops after 1 s and the object goes after 2 s, even if no effect
  // was found.
  if (Particle) {
    if (engine::ParticleSystem* particle = particle_.Get()) particle->emissionEnabled = false;
    co_await engine::Seconds(time);
  }
  world().Destroy(gameObject());
}

}  // namespace tt
