#include "presentation/effects_manager.h"

#include "platform/core/world.h"

namespace tt {

void EffectsManager::Start() { world().time().SetTimeScale(1.0f); }

void EffectsManager::FreezeFrame() {
  if (!_freezeFrameTime.Check(world().time())) return;
  if (Shake) Shake->GenerateImpulse();
  StartRoutine(Freeze());
}

void EffectsManager::DEBUG_Shake() {
  if (Shake) Shake->GenerateImpulse();
}

// Real time runs while the game is stopped, so the freeze always ends.
engine::Routine EffectsManager::Freeze() {
  engine::Time& time = world().time();
  const float scale = time.timeScale();
  time.SetTimeScale(0.0f);
  co_await engine::RealSeconds(0.06f);
  time.SetTimeScale(scale);
}

}  // namespace tt
