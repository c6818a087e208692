#pragma once

#include <memory>

#include "app/autoplay/headless_game.h"
#include "platform/curves/curve_path.h"
#include "platform/render/window.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt::bench {

// The real game, headless, on the level of one stage with a gate, a bush, a walking enemy and an
// enemy group, its army of soldiers made from the soldier templates by the pool manager as a
// starting army is made. March() then sends the whole army round and round a long loop on the
// left of the stage, beside the gate, the bush and the walking enemy's patrol but clear of them,
// so that the army neither grows, shrinks nor arrives while it is measured.
class RealArmy {
 public:
  // Level 3, whose one stage has all of those; laid out for a 540 x 960 window.
  static constexpr int kLevel = 2;

  RealArmy();

  engine::World& world() { return game_.world(); }
  // Draws every frame into `window`, interface included, as the windowed game does. Before Start.
  void ShowIn(engine::Window& window);
  // Starts the level with an army of `soldiers`, all taken from the pool in the frame the level is
  // set up; false when the game never got there. The menu first waits until the pool holds
  // `preload` soldiers (by default the game's own preload); those are woken, the rest built, in
  // that frame. `spawnFrameSeconds` gets the wall time of that frame and `nextFrameSeconds` of
  // the one after, where the army's Starts and its first physics step run.
  static constexpr int kGamePreload = -1;
  bool Start(int soldiers, int preload = kGamePreload, double* spawnFrameSeconds = nullptr,
             double* nextFrameSeconds = nullptr);
  // The army leaves its starting point in the marching column a point would send it in: five
  // abreast with the batches' own offsets and gaps, the first soldier ahead. Takes a few frames
  // for the bodies to settle.
  void March();
  // Every soldier still in the army, none fighting, all still walking the loop.
  bool StillMarching(int soldiers) const;

 private:
  engine::TempFolder folder_;
  HeadlessGame game_;
  std::shared_ptr<const engine::CurvePath> loop_;
};

}  // namespace tt::bench
