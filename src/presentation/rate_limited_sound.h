#pragma once

#include "foundation/once_in_seconds.h"
#include "presentation/sound.h"

namespace tt {

// A sound that a screen plays at most once per period of game time, such as the coin sound of
// many coins flying at once. Each screen keeps its own, so their limits do not interfere.
class RateLimitedSound {
 public:
  RateLimitedSound(Sound sound, float seconds) : _sound(sound), _timer(seconds) {}

  // Through the audio manager, which may still silence it; the period restarts either way.
  void Play();

 private:
  Sound _sound;
  OnceInSeconds _timer;
};

}  // namespace tt
