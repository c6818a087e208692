#include "presentation/haptics_manager.h"

#include "flow/game_manager.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace tt {

void HapticsManager::PlayGuiHaptic() {
  if (HapticsOn()) Light();
}

void HapticsManager::PlayImpactVibrations(int) {
  if (HapticsOn()) Light();
}

void HapticsManager::PlayMergeVibrations(int) {
  if (HapticsOn()) Light();
}

void HapticsManager::PlayWinVibrations() {
  if (HapticsOn()) engine::Application::Current().services().haptics.Success();
}

void HapticsManager::PlayUnitDieVibrations() {
  if (HapticsOn() && _unitDieTimer.Check(world().time())) Light();
}

// Without a progress record (no game manager yet) the settings are as in a new save: on.
bool HapticsManager::HapticsOn() {
  const GameManager* game = GameManager::instance();
  return !game || game->Progress.hapticOn;
}

void HapticsManager::Light() { engine::Application::Current().services().haptics.LightImpact(); }

}  // namespace tt
