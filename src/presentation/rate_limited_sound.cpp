/*
 * Plays the sound through the audio manager; without one the timer is not consulted.
 */
#include "presentation/rate_limited_sound.h"

#include "platform/core/world.h"
#include "presentation/audio_manager.h"

namespace tt {

void RateLimitedSound::Play() {
  AudioManager* audio = AudioManager::instance();
  if (audio && _timer.Check(audio->world().time())) audio->PlaySfx(_sound);
}

}  // namespace tt
