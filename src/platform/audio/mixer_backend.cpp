#include "platform/audio/mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/log/format.h"
#include "platform/audio/mixer_library.h"
#include "platform/log/log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
static_assert(kFrequency == AudioClip::kSampleRate, "clips are played without resampling");
// About 23 ms of latency at 44.1 kHz.
constexpr int kBufferSamples = 1024;

// Owns the open SDL audio subsystem and mixer for the life of the backend.
class MixerBackend final : public AudioBackend {
 public:
  explicit MixerBackend(const MixerLibrary& mix) : mix_(mix) { mix_.AllocateChannels(kChannels); }
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  ~MixerBackend() override {
    mix_.HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) mix_.FreeChunk(chunk.chunk);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, bool) override {
    int channel = 0;
    while (channel < kChannels && mix_.Playing(channel)) ++channel;
    if (channel == kChannels) return {};
    // The volume is set first, so that the start is never heard at the channel's last volume.
    mix_.Volume(channel, MixVolume(volume));
    if (mix_.PlayChannel(channel, ChunkOf(clip), loop ? -1 : 0) < 0) return {};
    const Voice voice{NextVoiceSerial(), channel};
    serials_[static_cast<std::size_t>(channel)] = voice.serial;
    return voice;
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsPlaying(voice)) mix_.Volume(voice.channel, MixVolume(volume));
  }

  void Stop(Voice voice) override {
    if (IsPlaying(voice)) mix_.HaltChannel(voice.channel);
  }

  bool IsPlaying(Voice voice) const override {
    return voice && voice.channel >= 0 && voice.channel < kChannels &&
           serials_[static_cast<std::size_t>(voice.channel)] == voice.serial && mix_.Playing(voice.channel);
  }

 private:
  struct Chunk {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
    std::vector<Sint16> pcm;                // interleaved stereo, the device's own format
    Mix_Chunk* chunk;
  };

  static int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

  Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) return found->second.chunk;
    Chunk made{clip, {}, nullptr};
    made.pcm.reserve(clip->samples().size() * 2);
    for (float sample : clip->samples()) {
      const auto value = static_cast<Sint16>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
      made.pcm.push_back(value);
      made.pcm.push_back(value);
    }
    // The chunk points into `pcm`, which stays put in its map node.
    Chunk& stored = chunks_.emplace(clip.get(), std::move(made)).first->second;
    stored.chunk = mix_.QuickLoad_RAW(reinterpret_cast<Uint8*>(stored.pcm.data()),
                                     static_cast<Uint32>(stored.pcm.size() * sizeof(Sint16)));
    return stored.chunk;
  }

  const MixerLibrary& mix_;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  std::array<std::uint64_t, kChannels> serials_{};
};

bool OpenMixer(const MixerLibrary& mix) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No allowed changes: SDL converts to the device, so clips stay in this one format.
  if (mix.OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& driver) {
  const MixerLibrary* mix = Mixer();
  if (!mix) return nullptr;
  if (!OpenMixer(*mix)) {
    log::Warning(Format("Audio device did not open ({0}); using SDL's dummy audio driver", SDL_GetError()));
    // Override, since the environment's SDL_AUDIODRIVER would otherwise win over a hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer(*mix);
    const std::string error = SDL_GetError();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
      log::Warning(Format("Dummy audio driver did not open either ({0}); the game runs silent", error));
      return nullptr;
    }
  }
  driver = SDL_GetCurrentAudioDriver();
  return std::make_unique<MixerBackend>(*mix);
}

}  // namespace engine
