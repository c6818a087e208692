/*
 * Runs the base update first, as it may set WaitingForPath, then lets both particle systems emit
 * only in that state.
 */
#include "level/tower.h"

#include "level/level_manager.h"

namespace tt {

void Tower::Update() {
  PathPoint::Update();
  const LevelManager* level = LevelManager::instance();
  const bool waiting = level && level->State == LevelState::WaitingForPath;
  for (const engine::Ref<engine::ParticleSystem>& particle : {Particle1, Particle2})
    if (particle) particle->emissionEnabled = waiting;
}

}  // namespace tt
