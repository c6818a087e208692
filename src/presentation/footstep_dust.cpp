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

  // The next few soldiers from where the last frame stopped, so the puffs wander through the
  // whole army; those standing in a point raise none.
  if (_cursor >= army) _cursor = 0;
  std::size_t index = 0;
  int looked = 0;
  for (const engine::Ref<PlayerUnit>& ref : level->PlayerUnits) {
    if (index++ < _cursor) continue;
    if (due == 0 || looked == kMostLooksPerFrame) break;
    ++looked;
    const PlayerUnit* unit = ref.Get();
    if (!unit || unit->IsDead() || !unit->IsMoving()) continue;
    Puff(unit->transform().position());
    --due;
  }
  _cursor += static_cast<std::size_t>(looked);
}

void FootstepDust::Puff(glm::vec3 feet) {
  // Particles keep the world point they were born at, so one emitter serves every soldier.
  Dust->transform().SetPosition(feet + glm::vec3(0, 0.04f, 0));
  Dust->Emit(kParticlesPerPuff);
}

}  // namespace tt
