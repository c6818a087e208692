/*
 * Imitates playback by comparing start times and clip lengths with the world's clock. Ended voices
 * are not removed when their time runs out but are filtered out on reading and dropped at the next
 * Start.
 */
#include "platform/audio/recording_backend.h"

#include <algorithm>

namespace engine {

Voice RecordingBackend::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, bool oneShot) {
  std::erase_if(active_, [this](const Active& each) { return Ended(each); });
  // No channel exists here, so the serial alone identifies a voice.
  const Active& started = active_.emplace_back(
      Active{{NextVoiceSerial(), -1}, clip, volume, loop, time_.realtimeSinceStartup()});
  Record(oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, started);
  return started.voice;
}

void RecordingBackend::SetVolume(Voice voice, float volume) {
  for (Active& each : active_) {
    if (each.voice.serial == voice.serial) each.volume = volume;
  }
}

void RecordingBackend::Stop(Voice voice) {
  const Active* active = Find(voice);
  if (!active) return;
  // Recorded before the erase, because `active` points into active_. A voice already over leaves
  // no Stop record.
  Record(AudioRecord::Kind::Stop, *active);
  std::erase_if(active_, [voice](const Active& each) { return each.voice.serial == voice.serial; });
}

bool RecordingBackend::IsPlaying(Voice voice) const { return Find(voice) != nullptr; }

std::vector<SoundingVoice> RecordingBackend::Sounding() const {
  std::vector<SoundingVoice> sounding;
  for (const Active& each : active_) {
    if (!Ended(each)) sounding.push_back({each.clip->name(), each.volume, each.loop});
  }
  return sounding;
}

bool RecordingBackend::Ended(const Active& active) const {
  // A 22050-sample clip started at 10.0 s ends at 10.5 s; a looping one goes on until Stop.
  return !active.loop && time_.realtimeSinceStartup() >= active.start + active.clip->lengthSeconds();
}

// Only voices still sounding are found.
const RecordingBackend::Active* RecordingBackend::Find(Voice voice) const {
  for (const Active& each : active_) {
    if (each.voice.serial == voice.serial) return Ended(each) ? nullptr : &each;
  }
  return nullptr;
}

void RecordingBackend::Record(AudioRecord::Kind kind, const Active& active) {
  // A Stop record carries the volume last set, not the starting one.
  if (keepRecords_) records_.push_back({kind, active.clip->name(), active.volume, active.loop, time_.realtimeSinceStartup()});
}

}  // namespace engine

