#pragma once

#include <cstdint>
#include <optional>

#include "app/consent_answer.h"
#include "app/frame_clock.h"
#include "app/options/options.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/storage/data_folder.h"

namespace tt {

// One run of the game: the world, the application context with its services, and when to stop. Throws std::runtime_error
// when the data folder cannot be made.
class Game {
 public:
  explicit Game(const Options& options);

  // After --frames frames, --seconds of loop time, or SIGINT/SIGTERM; at once after clearing.
  bool ShouldStop() const;
  void RunFrame();
  // Tells every component the game is closing. Call once, after the last frame.
  void Quit();

 private:
  std::optional<std::int64_t> frameLimit_;
  std::optional<double> secondsLimit_;
  engine::World world_;
  engine::Application application_;
  engine::Services services_;
  std::optional<ConsentAnswer> consent_;
  FrameClock clock_;
  bool cleared_ = false;  // --clear-all-game-files: nothing to run
};

}  // namespace tt
