#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/time.h"

namespace engine {

// What a recording backend heard; times are the world's real time in seconds.
struct AudioRecord {
  enum class Kind { Play, OneShot, Stop };

  Kind kind;
  std::string clip;
  float volume;
  bool loop;
  double time;

  bool operator==(const AudioRecord&) const = default;
};

// A voice sounding now, with its current volume.
struct SoundingVoice {
  std::string clip;
  float volume;
  bool loop;

  bool operator==(const SoundingVoice&) const = default;
};

// Plays nothing. A voice lasts its clip's length of the world's real time, or until stopped when
// looping, so callers see the same isPlaying as on a device. It keeps a history of starts and
// stops only when asked (headless tests); the silent fallback keeps none.
class RecordingBackend final : public AudioBackend {
 public:
  RecordingBackend(const Time& time, bool keepRecords) : time_(time), keepRecords_(keepRecords) {}

  Voice Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, bool oneShot) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

  const std::vector<AudioRecord>& records() const { return records_; }
  std::vector<SoundingVoice> Sounding() const;

 private:
  struct Active {
    Voice voice;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    double start;
  };

  bool Ended(const Active& active) const;
  const Active* Find(Voice voice) const;
  void Record(AudioRecord::Kind kind, const Active& active);

  const Time& time_;
  bool keepRecords_;
  std::vector<Active> active_;
  std::vector<AudioRecord> records_;
};

}  // namespace engine
