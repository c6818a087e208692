/*
 * Loads SDL_mixer at run time and resolves the functions the game calls into one table.
 * StartLoadingMixer runs Load on another thread and stores its future; Mixer makes sure that has
 * happened, then waits for the result. The single future serves the whole process, so a failed
 * load is remembered as null and not tried again.
 */
#include "platform/audio/mixer_library.h"

#include <SDL.h>

#include <future>
#include <mutex>
#include <string>

#include "platform/log/format.h"
#include "platform/log/log.h"

namespace engine {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

const MixerLibrary* Load() {
  void* library = SDL_LoadObject(kLibrary);
  if (!library) {
    log::Warning(Format("{0} did not load ({1}); the game runs silent", kLibrary, SDL_GetError()));
    return nullptr;
  }
  static MixerLibrary mixer;
  // The chain stops at the first missing name, so SDL_GetError below describes that one.
  const bool found = Find(library, "Mix_OpenAudioDevice", mixer.OpenAudioDevice) &&
                     Find(library, "Mix_CloseAudio", mixer.CloseAudio) &&
                     Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                     Find(library, "Mix_QuickLoad_RAW", mixer.QuickLoad_RAW) &&
                     Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                     Find(library, "Mix_PlayChannel", mixer.PlayChannel) &&
                     Find(library, "Mix_HaltChannel", mixer.HaltChannel) && Find(library, "Mix_Playing", mixer.Playing) &&
                     Find(library, "Mix_Volume", mixer.Volume);
  if (!found) {
    log::Warning(Format("{0} lacks a function the game needs ({1}); the game runs silent", kLibrary, SDL_GetError()));
    SDL_UnloadObject(library);
    return nullptr;
  }
  // Kept loaded: the mixer's channels and callbacks are the process's until it ends.
  return &mixer;
}

std::mutex& LoadingMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_future<const MixerLibrary*>& Loading() {
  static std::shared_future<const MixerLibrary*> loading;
  return loading;
}

}  // namespace

void StartLoadingMixer() {
  const std::lock_guard lock(LoadingMutex());
  // The future stays valid after the result is read, so this starts Load at most once, under the
  // lock even when callers race.
  if (!Loading().valid()) Loading() = std::async(std::launch::async, Load).share();
}

const MixerLibrary* Mixer() {
  StartLoadingMixer();
  std::shared_future<const MixerLibrary*> loading;
  {
    const std::lock_guard lock(LoadingMutex());
    loading = Loading();
  }
  // Waited for on a copy outside the lock, so another thread's StartLoadingMixer is not held up.
  return loading.get();
}

}  // namespace engine
