#include "platform/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/log/format.h"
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
  MixerBackend() { Mix_AllocateChannels(kChannels); }
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, bool) override {
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) return {};
    // The volume is set first, so that the start is never heard at the channel's last volume.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, ChunkOf(clip), loop ? -1 : 0) < 0) return {};
    const Voice voice{NextVoiceSerial(), channel};
    serials_[static_cast<std::size_t>(channel)] = voice.serial;
    return voice;
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsPlaying(voice)) Mix_Volume(voice.channel, MixVolume(volume));
  }

  void Stop(Voice voice) override {
    if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
  }

  bool IsPlaying(Voice voice) const override {
    return voice && voice.channel >= 0 && voice.channel < kChannels &&
           serials_[static_cast<std::size_t>(voice.channel)] == voice.serial && Mix_Playing(voice.channel);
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
    stored.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stored.pcm.data()),
                                     static_cast<Uint32>(stored.pcm.size() * sizeof(Sint16)));
    return stored.chunk;
  }

  std::unordered_map<const AudioClip*, Chunk> chunks_;
  std::array<std::uint64_t, kChannels> serials_{};
};

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No allowed changes: SDL converts to the device, so clips stay in this one format.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& driver) {
  if (!OpenMixer()) {
    log::Warning(Format("Audio device did not open ({0}); using SDL's dummy audio driver", SDL_GetError()));
    // Override, since the environment's SDL_AUDIODRIVER would otherwise win over a hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer();
    const std::string error = SDL_GetError();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
      log::Warning(Format("Dummy audio driver did not open either ({0}); the game runs silent", error));
      return nullptr;
    }
  }
  driver = SDL_GetCurrentAudioDriver();
  return std::make_unique<MixerBackend>();
}

}  // namespace engine
