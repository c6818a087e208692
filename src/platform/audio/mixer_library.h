#pragma once

#include <SDL_mixer.h>

namespace engine {

// The SDL_mixer functions the game plays its sounds with, from the library loaded at run time:
// linked at start it would bring some twenty codec and synthesiser libraries whose loading costs
// every start several milliseconds before its first line runs, although only the mixer's
// channels are used.
struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;
};

// Starts loading the library on a thread of its own, once per process; a start that opens a
// window calls it early, so that the sound device opens without waiting for the loading.
void StartLoadingMixer();

// The library, loaded and kept for the rest of the process; waits for a loading under way and
// starts one when none has. Null, with a warning logged once, when it or one of its functions
// is missing.
const MixerLibrary* Mixer();

}  // namespace engine
