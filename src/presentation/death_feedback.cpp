/*
 * Reports one death to the audio and haptics managers, skipping whichever is absent, so callers
 * need no checks.
 */
#include "presentation/death_feedback.h"

#include "presentation/audio_manager.h"
#include "presentation/haptics_manager.h"

namespace tt {

void PlayUnitDeathFeedback() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUnitDieSound();
  if (HapticsManager* haptics = HapticsManager::instance()) haptics->PlayUnitDieVibrations();
}

}  // namespace tt
