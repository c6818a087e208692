#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace engine {

// Sounds mixed by SDL_mixer on 32 channels at 44.1 kHz stereo. Opens the system's audio
// driver; when that fails (a machine without a sound device), retries with SDL's dummy driver
// and logs a warning. Null when neither opens. `driver` gets the name of the driver in use.
// Only one backend may be open in a process at a time: SDL_mixer's channels are global.
std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& driver);

}  // namespace engine
