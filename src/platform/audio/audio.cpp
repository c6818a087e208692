#include "platform/audio/audio.h"

#include <utility>

#include "platform/audio/mixer_backend.h"
#include "platform/audio/mixer_library.h"

namespace engine {

Audio::Audio(World& world) : world_(world) { UseRecorder(false); }

Audio::~Audio() = default;

void Audio::Open(Mode mode) {
  // The device is one per process, so the old output closes before a new one opens.
  backend_.reset();
  recorder_ = nullptr;
  driver_.clear();
  if (mode == Mode::Recording) {
    UseRecorder(true);
    return;
  }
  backend_ = OpenMixerBackend(driver_);
  if (backend_) {
    output_ = Output::Device;
  } else {
    UseRecorder(false);
  }
}

void Audio::PrepareDevice() { StartLoadingMixer(); }

void Audio::UseRecorder(bool keepRecords) {
  auto recorder = std::make_unique<RecordingBackend>(world_.time(), keepRecords);
  recorder_ = recorder.get();
  backend_ = std::move(recorder);
  output_ = keepRecords ? Output::Recording : Output::Silent;
}

}  // namespace engine
