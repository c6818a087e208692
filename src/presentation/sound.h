#pragma once

namespace tt {

// A sound by its index in the audio tuning asset's clip arrays.
enum class Sound {
  Null = 0,
  ButtonClick = 1,
  CoinsCollected = 2,
  CoinsFly = 3,
  LevelLose = 4,
  LevelWin = 5,
  StickmanDeath = 6,
  Collect = 7,
  Footsteps = 8,  // the footsteps loop plays its own source's clip, never through PlaySfx
  Battlecry = 9,
  MagicParticle = 10,
};

}  // namespace tt
