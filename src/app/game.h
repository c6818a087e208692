#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/consent_answer.h"
#include "app/frame_clock.h"
#include "app/frame_recorder.h"
#include "app/options/options.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/render/window.h"
#include "platform/render/window_opening.h"
#include "platform/services/services.h"
#include "platform/storage/data_folder.h"

namespace tt {

// One run of the game: the window (unless headless), the world, the application context with its services, and when to
// stop. Throws std::runtime_error when the data folder cannot be made, the --record folder cannot be written, the
// window cannot open or the level data is broken (the last two may surface from RunFrame).
class Game {
 public:
  explicit Game(const Options& options);

  // After --frames frames, --seconds of loop time, SIGINT/SIGTERM, the window closing or the --autoplay levels;
  // at once after clearing.
  bool ShouldStop() const;
  // Waits for the frame's turn, takes the window's events, steps the world and shows the result.
  void RunFrame();
  // Saves the --screenshot, then tells every component the game is closing. Call once, after the last frame.
  void Quit();

 private:
  // Takes the window once it is open; throws what kept it from opening.
  void AttachWindow();
  void SaveScreenshot();
  void CheckLevels();

  bool fixedFrames_;
  std::optional<std::int64_t> frameLimit_;
  std::optional<double> secondsLimit_;
  std::optional<std::string> screenshot_;
  // Until the window is taken. Before the world, as the window is.
  std::optional<engine::WindowOpening> opening_;
  // Before the world, so the renderer's GL objects go while their context still exists.
  std::unique_ptr<engine::Window> window_;
  engine::World world_;
  engine::Application application_;
  engine::Services services_;
  std::optional<ConsentAnswer> consent_;
  std::optional<Autoplay> autoplay_;
  std::optional<FrameRecorder> recorder_;
  FrameClock clock_;
  bool cleared_ = false;  // --clear-all-game-files: nothing to run
  bool autoplayDone_ = false;  // --autoplay has played its levels
  bool levelsChecked_ = false;
  // Last, so that a check still running ends while the application it reads is there.
  std::future<void> levelCheck_;
};

}  // namespace tt
