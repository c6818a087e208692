#pragma once

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "flow/game_state.h"
#include "flow/singleton_behaviour.h"
#include "foundation/audio_configuration.h"
#include "foundation/once_in_seconds.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"
#include "presentation/sound.h"

namespace tt {

// The game's sound effects and the marching loop. Both obey the player's sound setting, read at
// every play and every frame, so switching it off silences a running loop at once.
class AudioManager : public SingletonBehaviour<AudioManager> {
 public:
  engine::Ref<engine::AudioSource> FootstepsSource;  // loops its own clip
  engine::Ref<engine::AudioSource> SfxSource;        // one-shots, which may overlap

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnGameStateChange(GameState gameState, GameState previousGameState);
  // One of the sound's configured clips, picked at random; nothing while the sound is off.
  void PlaySfx(Sound sound);
  void PlayButtonSound();
  // At most one death sound per frame, however many die in it.
  void PlayUnitDieSound();
  // Starts the loop (never restarting a running one) or stops it. With the sound off it only stops.
  void ToggleWalkSound(bool enable);

 private:
  static bool SoundOn();
  // Stops the loop for the sound setting; a march that was on resumes when the sound returns.
  void SilenceWalk();

  OnceInSeconds _unitDieTimer{0.00001f};
  bool _walkIsPlaying = false;
  bool _walkSilenced = false;  // the loop was cut by the sound setting while marching
  float _minWalkSound = 0.05f;
  float _maxWalkSound = 1.0f;  // the footsteps source's authored volume, read at activation
  // The clips of each sound, found once in the clip library.
  std::array<std::vector<std::shared_ptr<const engine::AudioClip>>, AudioConfiguration::kSoundArrays> _clips;
  // Its own stream, so that picking a clip never shifts the game's seeded random draws.
  std::minstd_rand _clipPicker;
};

}  // namespace tt
