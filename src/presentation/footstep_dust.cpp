#include "presentation/footstep_dust.h"

#include <algorithm>
#include <cmath>

#include "level/level_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "units/player_unit.h"

namespace tt {

void FootstepDust::Update() {
  const LevelManager* level = LevelManager::instance();
  const std::size_t army = level ? level->PlayerUnits.size() : 0;
  if (!Dust || army == 0 || level->State != LevelState::MovingOnPath) {
    _carry = 0;
    return;
  }
  const float rate = std::min(kPuffsPerSoldierSecond * static_cast<float>(army), kMostPuffsPerSecond);
  _carry = std::min(_carry + rate * world().time().deltaTime(), static_cast<float>(kMostPuffsPerFrame));
  int due = static_cast<int>(std::floor(_carry));
  if (due == 0) return;
  _carry -= static_cast<float>(due);

  // Every stride-th soldier, from an offset that turns each time, so the puffs wander through
  // the whole army.
  const std::size_t stride = std::max<std::size_t>(1, army / static_cast<std::size_t>(due));
  const std::size_t offset = _phase++ % stride;
  std::size_t index = 0;
  for (const engine::Ref<PlayerUnit>& ref : level->PlayerUnits) {
    if (due == 0) break;
    if (index++ % stride != offset) continue;
    const PlayerUnit* unit = ref.Get();
    if (!unit || unit->IsDead() || !unit->IsMoving()) continue;
    Puff(unit->transform().position());
    --due;
  }
}

void FootstepDust::Puff(glm::vec3 feet) {
  // Particles keep the world point they were born at, so one emitter serves every soldier.
  Dust->transform().SetPosition(feet + glm::vec3(0, 0.04f, 0));
  Dust->Emit(kParticlesPerPuff);
}

}  // namespace tt
