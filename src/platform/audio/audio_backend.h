#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace engine {

// One sound started on a backend. Serials are unique in the process, so a stale voice stays
// stale after its channel plays something else, or after its backend was replaced.
struct Voice {
  std::uint64_t serial = 0;
  int channel = -1;

  explicit operator bool() const { return serial != 0; }
};

std::uint64_t NextVoiceSerial();

// Where sounds go: the sound device, or a silent recorder. Volumes are 0..1. Main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // An empty voice when nothing can play it now (every channel busy).
  virtual Voice Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, bool oneShot) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  // False once a voice has ended, by itself or by Stop.
  virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace engine
