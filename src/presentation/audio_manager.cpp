/*
 * Plays one-shot effects and runs the footsteps loop. The clips are looked up once at creation,
 * PlaySfx draws from them, and Update fits the loop's volume to the size of the army during
 * gameplay. Two flags carry the loop's state between calls: one says that a march is on, the other
 * that the sound setting cut it, and Update uses both to bring the loop back.
 */
#include "presentation/audio_manager.h"

#include <algorithm>
#include <span>
#include <string>

#include "flow/game_manager.h"
#include "foundation/math_helper.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace tt {
namespace {

constexpr float kArmyAtFullVolume = 100.0f;  // soldiers

}  // namespace

void AudioManager::Awake() {
  const engine::ClipLibrary& library = world().system<engine::Audio>().clips();
  const AudioConfiguration& config = AudioConfiguration::instance();
  // The index used here is the one PlaySfx gets by casting a Sound, so the enumerators must keep
  // the order of the configuration's arrays.
  for (int sound = 0; sound < AudioConfiguration::kSoundArrays; ++sound) {
    const std::span<const std::string> names = config.GetSoundArray(sound).value();
    for (const std::string& name : names) {
      if (std::shared_ptr<const engine::AudioClip> clip = library.Find(name))
        _clips[static_cast<std::size_t>(sound)].push_back(std::move(clip));
      else
        engine::log::Warning("The audio configuration names a clip the game does not make: " + name);
    }
  }
}

void AudioManager::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &AudioManager::OnGameStateChange);
  if (FootstepsSource) _maxWalkSound = FootstepsSource->volume();
}

void AudioManager::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &AudioManager::OnGameStateChange);
}

void AudioManager::OnGameStateChange(GameState gameState, GameState) {
  switch (gameState) {
    // Only the flag is cleared, so the next ToggleWalkSound(true) calls Play instead of taking the
    // loop for a running one.
    case GameState::PreGameplay: _walkIsPlaying = false; break;
    case GameState::GameOverLose:
      PlaySfx(Sound::LevelLose);
      ToggleWalkSound(false);
      break;
    case GameState::GameOverWin:
      PlaySfx(Sound::LevelWin);
      ToggleWalkSound(false);
      break;
    default: break;
  }
}

void AudioManager::Update() {
  if (!FootstepsSource) return;
  // The setting is polled before the game state is looked at, so muting and resuming work outside
  // gameplay too.
  if (!SoundOn()) {
    SilenceWalk();
  } else if (_walkSilenced) {
    _walkSilenced = false;
    // The march may have been cancelled since the cut, as PreGameplay does; then nothing resumes.
    if (_walkIsPlaying) FootstepsSource->Play();
  }
  const GameManager* game = GameManager::instance();
  const LevelManager* level = LevelManager::instance();
  if (!game || !level || game->GameState() != GameState::Gameplay) return;
  const auto soldiers = static_cast<float>(level->PlayerUnits.size());
  // With an authored volume of 1, an army of 50 gives 0.05 + 0.5 x 0.95 = 0.525.
  const float volume = MathHelper::Remap(soldiers, 0.0f, kArmyAtFullVolume, _minWalkSound, _maxWalkSound);
  // The clamp keeps an army of more than 100 from going above the authored volume.
  FootstepsSource->SetVolume(std::clamp(volume, 0.0f, _maxWalkSound));
}

void AudioManager::PlaySfx(Sound sound) {
  if (!SoundOn() || !SfxSource) return;
  const auto index = static_cast<std::size_t>(sound);
  // A sound with no clip found stays silent; this test also keeps `size() - 1` below from wrapping
  // round on an empty list.
  if (index >= _clips.size() || _clips[index].empty()) return;
  const auto& clips = _clips[index];
  std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
  SfxSource->PlayOneShot(clips[pick(_clipPicker)]);
}

void AudioManager::PlayButtonSound() { PlaySfx(Sound::ButtonClick); }

void AudioManager::PlayUnitDieSound() {
  if (_unitDieTimer.Check(world().time())) PlaySfx(Sound::StickmanDeath);
}

void AudioManager::ToggleWalkSound(bool enable) {
  if (!FootstepsSource) return;
  if (!SoundOn()) {
    SilenceWalk();
    return;
  }
  if (!enable) FootstepsSource->Stop();
  // Tests the flag's old value, so the flag may be updated only after this line.
  if (enable && !_walkIsPlaying) FootstepsSource->Play();
  _walkIsPlaying = enable;
  _walkSilenced = false;
}

// Callers check FootstepsSource first. Update calls this on every muted frame, which is harmless:
// the march flag is left as it is, so each call comes to the same result.
void AudioManager::SilenceWalk() {
  FootstepsSource->Stop();
  _walkSilenced = _walkIsPlaying;
}

// Without a progress record (no game manager yet) the settings are as in a new save: on.
bool AudioManager::SoundOn() {
  const GameManager* game = GameManager::instance();
  return !game || game->Progress.sfxOn;
}

}  // namespace tt
