/*
 * Builds a fixed set of named clips from synthesised samples and looks them up by name; one
 * instance is made on first use and shared.
 */
#include "platform/audio/clip_library.h"

#include <string>
#include <utility>

#include "platform/audio/sound_recipes.h"

namespace engine {

ClipLibrary::ClipLibrary() {
  auto add = [this](std::string name, std::vector<float> samples) {
    clips_.push_back(std::make_shared<const AudioClip>(std::move(name), std::move(samples)));
  };
  add("click_soft", recipes::ButtonClick(1400));
  add("click_bright", recipes::ButtonClick(2600));
  add("coin_pop_a", recipes::CoinChimes(0));
  add("coin_pop_b", recipes::CoinChimes(2));
  add("coin_pop_c", recipes::CoinChimes(4));
  add("coin_whoosh", recipes::CoinSweep());
  add("level_lose", recipes::LosePhrase());
  add("level_win", recipes::WinArpeggio());
  add("stickman_death_a", recipes::DeathThud(1.0f, 11));
  add("stickman_death_b", recipes::DeathThud(0.85f, 23));
  add("stickman_death_c", recipes::DeathThud(1.2f, 37));
  add("collect_chime", recipes::Sparkle());
  add("footsteps_loop", recipes::FootstepsLoop());
  add("battlecry_a", recipes::Battlecry(110.0f));
  add("battlecry_b", recipes::Battlecry(130.81f));
  add("magic_shimmer", recipes::Shimmer());
}

const ClipLibrary& ClipLibrary::Shared() {
  // A function-local static is initialised once even when threads race here; the later ones wait
  // for the synthesis to finish.
  static const ClipLibrary library;
  return library;
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
  // A linear scan in the order added, so if a name were added twice, the first clip would win.
  for (const auto& clip : clips_) {
    if (clip->name() == name) return clip;
  }
  return nullptr;
}

}  // namespace engine
