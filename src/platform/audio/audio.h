#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/world.h"

namespace engine {

// The world's sound output and the game's clips (world.system<Audio>()). Silent until Open.
class Audio final : public WorldSystem {
 public:
  enum class Mode {
    Device,     // the sound device, falling back to SDL's dummy driver, then to silence
    Recording,  // headless runs: silent, keeping a history of what was played
  };
  enum class Output { Silent, Device, Recording };

  explicit Audio(World& world);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio() override;

  // Called once at start-up. Opening again replaces the output; what played on the old one ends.
  void Open(Mode mode);
  // Starts loading what opening the device needs, on a thread of its own, so that a later
  // Open(Mode::Device) waits for less. Any thread, any time; once per process.
  static void PrepareDevice();
  Output output() const { return output_; }
  // SDL's audio driver on a device ("dummy" after the fallback); empty otherwise.
  const std::string& driver() const { return driver_; }

  const ClipLibrary& clips() const { return ClipLibrary::Shared(); }
  // Null unless recording.
  const RecordingBackend* recorder() const { return output_ == Output::Recording ? recorder_ : nullptr; }

  AudioBackend& backend() { return *backend_; }

 private:
  void UseRecorder(bool keepRecords);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  RecordingBackend* recorder_ = nullptr;  // backend_ when it records
  Output output_ = Output::Silent;
  std::string driver_;
};

}  // namespace engine
