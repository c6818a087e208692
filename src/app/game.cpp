#include "app/game.h"

#include <chrono>
#include <iostream>

#include <csignal>

#include "app/stop_signal.h"
#include "content/scenes.h"
#include "foundation/configuration.h"
#include "foundation/gameplay_configuration.h"
#include "level/level_loader.h"
#include "platform/audio/audio.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "platform/render/screen.h"
#include "platform/render/window_opening.h"
#include "platform/services/controller_rumble.h"
#include "platform/threading/background_priority.h"

namespace tt {
namespace {

// The game's data is installed next to the build's src/ folder, as data/.
std::filesystem::path ResourceFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "data";
}

// Headless runs and recordings step by a fixed 1/60 s: a recording then plays at the game's own
// pace however long each picture takes to save, and shows the same game a headless run plays. A
// person playing while recording still gets frames no faster than the wall clock's.
bool FixedFrames(const Options& options) { return options.headless || options.record.has_value(); }

FrameClock::Pacing Pacing(const Options& options) {
  if (!FixedFrames(options)) return FrameClock::Pacing::RealTime;
  return options.headless || options.autoplay ? FrameClock::Pacing::Fixed : FrameClock::Pacing::FixedPaced;
}

glm::ivec2 ScreenSize(const Options& options) {
  return options.window ? glm::ivec2(options.window->width, options.window->height) : engine::Screen::kDefaultSize;
}

// Clearing the files is over before a window would show anything.
std::optional<engine::WindowOpening> OpenWindow(const Options& options) {
  if (options.headless || options.clearAllGameFiles) return std::nullopt;
  return std::optional<engine::WindowOpening>(std::in_place, engine::WindowSettings{.size = ScreenSize(options)});
}

}  // namespace

Game::Game(const Options& options)
    : fixedFrames_(FixedFrames(options)),
      frameLimit_(options.frames),
      secondsLimit_(options.seconds),
      screenshot_(options.screenshot),
      opening_(OpenWindow(options)),
      application_(world_, engine::DataFolder(options.dataDir ? *options.dataDir : engine::DefaultDataFolder()),
                   ResourceFolder()),
      services_(world_, application_.persistentData(), application_.resources(),
                {.remoteConfigSource = options.remoteConfig.value_or(""),
                 .adFill = options.ads.value_or(engine::AdFill::Fill),
                 .personAtScreen = !options.headless && !options.autoplay}),
      clock_(Pacing(options)) {
  // The window's start opens the sound device: what that needs loads meanwhile.
  if (opening_) engine::Audio::PrepareDevice();
  world_.SetWaitsForWork(FixedFrames(options));
  // Before the start line, so that a signal sent on seeing it is never missed.
  InstallStopSignalHandlers();
  // A download whose server hangs up must fail as a write error, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  if (options.seed) engine::Random::InitState(*options.seed);
  engine::log::Info(engine::Format("Started{0}, data folder {1}", options.headless ? " headless" : "",
                                   application_.persistentData().Root().string()));
  // The interface fills its draw list in the draw phase before the renderer, which is made after it.
  world_.system<engine::UiSystem>();
  // Cameras map points as a window of this size would, until one is there.
  world_.system<engine::Screen>().SetSize(ScreenSize(options));
  if (!opening_) {
    if (screenshot_ && options.headless) {
      engine::log::Warning(engine::Format("--screenshot needs a window: a headless run does not write {0}", *screenshot_));
      screenshot_.reset();
    }
  }

  application_.SetServices(&services_);
  Configuration::LoadAll();  // a broken tuning file stops the game here, named
  if (options.clearAllGameFiles) {
    GameplayConfiguration::ClearAllGameFiles();
    cleared_ = true;
    return;
  }
  // Headless runs stay silent and keep a record of what would have played.
  if (options.headless) world_.system<engine::Audio>().Open(engine::Audio::Mode::Recording);
  if (options.consent) consent_.emplace(world_, *options.consent);
  if (options.autoplay) autoplay_.emplace(world_, *options.autoplay, std::cout, [this] { autoplayDone_ = true; });
  RegisterScenes(world_);
  world_.LoadSceneAsync(0);
  // A player's start runs its first frames while the window opens; runs that step by fixed
  // frames or count their frames show every one of them.
  if (opening_ && (FixedFrames(options) || options.frames)) AttachWindow();
  if (window_ && options.record) recorder_.emplace(*options.record, options.recordEvery.value_or(kDefaultRecordEvery));
}

// Drawing, input, sound and a game controller's rumble start with the window. The window's
// thread has ended by then, so SDL is the main thread's alone again.
void Game::AttachWindow() {
  window_ = opening_->Take();
  opening_.reset();
  engine::Renderer& renderer = world_.system<engine::Renderer>();
  renderer.AttachWindow(*window_);
  renderer.SetUiDrawList(&world_.system<engine::UiSystem>().drawList());
  // A player at a window feels vibrations on a game controller; headless runs only log them.
  services_.haptics.SetMotor(std::make_unique<engine::ControllerRumble>());
  world_.system<engine::Audio>().Open(engine::Audio::Mode::Device);
}

bool Game::ShouldStop() const {
  const engine::Time& time = world_.time();
  return cleared_ || autoplayDone_ || StopSignalReceived() || (window_ && window_->closeRequested()) ||
         (frameLimit_ && time.frameCount() >= *frameLimit_) || (secondsLimit_ && time.realtimeSinceStartup() >= *secondsLimit_);
}

void Game::RunFrame() {
  const float seconds = clock_.NextFrame();
  if (opening_ && opening_->ready()) AttachWindow();
  if (window_) window_->PumpEvents(world_);
  world_.Step(seconds);
  CheckLevels();
  if (recorder_) recorder_->AfterFrame(world_.system<engine::Renderer>(), world_.time().frameCount());
  if (window_) world_.system<engine::Renderer>().Present();
}

// Broken level data stops the game too, named: checked once the loading scene has begun its
// first wait. Runs that step by fixed frames check it at once, so they stop on the same frame
// every time; where frames keep the wall clock's time, its tens of milliseconds run on a thread
// of low priority, so that they take nothing from the window's opening, and what it threw is
// thrown here on the first frame after it is done.
void Game::CheckLevels() {
  if (levelCheck_.valid()) {
    if (levelCheck_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) levelCheck_.get();
    return;
  }
  if (levelsChecked_) return;
  levelsChecked_ = true;
  if (fixedFrames_) {
    CheckAllLevelData();
    return;
  }
  levelCheck_ = std::async(std::launch::async, [] {
    engine::LowerThisThreadsPriority();
    CheckAllLevelData();
  });
}

void Game::Quit() {
  if (screenshot_ && opening_) AttachWindow();
  if (screenshot_ && window_) SaveScreenshot();
  if (recorder_) recorder_->Finish();
  world_.NotifyApplicationQuit();
  engine::log::Info(engine::Format("Quit after {0} frames", world_.time().frameCount()));
}

void Game::SaveScreenshot() {
  const std::optional<engine::PixelImage> image = world_.system<engine::Renderer>().CaptureWindow();
  if (!image) {
    engine::log::Error(engine::Format("The window could not be read: no screenshot in {0}", *screenshot_));
    return;
  }
  try {
    engine::WritePng(*screenshot_, *image);
    engine::log::Info(engine::Format("Screenshot of {0}x{1} saved to {2}", image->width, image->height, *screenshot_));
  } catch (const std::runtime_error& error) {
    // Progress is saved on quit all the same.
    engine::log::Error(error.what());
  }
}

}  // namespace tt
