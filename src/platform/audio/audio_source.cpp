/*
 * Plays sounds on the world's audio backend and remembers only the voice that Play started.
 * Setting volume, stopping and isPlaying act on that voice, while a one-shot's voice is dropped at
 * once, so nothing here can reach it later.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) audio().backend().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!clip_) {
    log::Warning("Audio source " + name() + " has no clip to play");
    return;
  }
  if (!isActiveAndEnabled()) {
    log::Warning("Audio source " + name() + " cannot play while inactive");
    return;
  }
  // Stopped first, since voice_ is overwritten next and the old sound could no longer be stopped.
  Stop();
  voice_ = audio().backend().Start(clip_, volume_, loop_, false);
}

void AudioSource::Stop() {
  if (!voice_) return;
  audio().backend().Stop(voice_);
  voice_ = {};
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) {
    log::Warning("Audio source " + name() + " was given no clip for a one-shot");
    return;
  }
  if (!isActiveAndEnabled()) {
    log::Warning("Audio source " + name() + " cannot play while inactive");
    return;
  }
  // With volume_ 0.5, a scale of 3 gives 1.5, clamped to 1.
  audio().backend().Start(clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false, true);
}

bool AudioSource::isPlaying() const { return voice_ && audio().backend().IsPlaying(voice_); }

void AudioSource::OnDisable() { Stop(); }

Audio& AudioSource::audio() const { return world().system<Audio>(); }

}  // namespace engine
