#pragma once

#include <memory>
#include <utility>

#include "platform/audio/audio_backend.h"
#include "platform/core/component.h"

namespace engine {

class Audio;

// Plays clips through the world's Audio. Play runs the source's own clip (one at a time, looping
// if asked); one-shots overlap it and each other and play to their end. Volumes are 0..1.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to 0..1; a playing clip follows at once.
  void SetVolume(float volume);

  // Starts the clip from its beginning, cutting the one playing. Warns and does nothing
  // without a clip or on an inactive source.
  void Play();
  void Stop();
  // At volume() * volumeScale, clamped to 0..1.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
  // The clip started by Play is still sounding; one-shots do not count.
  bool isPlaying() const;

  void OnDisable() override;

 private:
  Audio& audio() const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  Voice voice_;
};

}  // namespace engine
