/*
 * Numbers voices from 1, since serial 0 means no voice.
 */
#include "platform/audio/audio_backend.h"

#include <atomic>

namespace engine {

std::uint64_t NextVoiceSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace engine
