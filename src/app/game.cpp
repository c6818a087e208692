#include "app/game.h"

#include <csignal>

#include "app/coming_options.h"
#include "app/stop_signal.h"
#include "content/scenes.h"
#include "foundation/configuration.h"
#include "foundation/gameplay_configuration.h"
#include "platform/audio/audio.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/math/random.h"

namespace tt {
namespace {

// The game's data is installed next to the build's src/ folder, as data/.
std::filesystem::path ResourceFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "data";
}

}  // namespace

Game::Game(const Options& options)
    : frameLimit_(options.frames),
      secondsLimit_(options.seconds),
      application_(world_, engine::DataFolder(options.dataDir ? *options.dataDir : engine::DefaultDataFolder()),
                   ResourceFolder()),
      services_(world_, application_.persistentData(), application_.resources(),
                {.remoteConfigSource = options.remoteConfig.value_or(""), .adFill = options.ads.value_or(engine::AdFill::Fill)}),
      clock_(options.headless ? FrameClock::Pacing::Fixed : FrameClock::Pacing::RealTime) {
  // Before the start line, so that a signal sent on seeing it is never missed.
  InstallStopSignalHandlers();
  // A download whose server hangs up must fail as a write error, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  if (options.seed) engine::Random::InitState(*options.seed);
  WarnAboutComingOptions(options);
  engine::log::Info(engine::Format("Started{0}, data folder {1}", options.headless ? " headless" : "",
                                   application_.persistentData().Root().string()));

  application_.SetServices(&services_);
  Configuration::LoadAll();  // a broken tuning file stops the game here, named
  if (options.clearAllGameFiles) {
    GameplayConfiguration::ClearAllGameFiles();
    cleared_ = true;
    return;
  }
  // Headless runs stay silent and keep a record of what would have played.
  world_.system<engine::Audio>().Open(options.headless ? engine::Audio::Mode::Recording : engine::Audio::Mode::Device);
  if (options.consent) consent_.emplace(world_, *options.consent);
  RegisterScenes(world_);
  world_.LoadSceneAsync(0);
}

bool Game::ShouldStop() const {
  const engine::Time& time = world_.time();
  return cleared_ || StopSignalReceived() || (frameLimit_ && time.frameCount() >= *frameLimit_) ||
         (secondsLimit_ && time.realtimeSinceStartup() >= *secondsLimit_);
}

void Game::RunFrame() { world_.Step(clock_.NextFrame()); }

void Game::Quit() {
  world_.NotifyApplicationQuit();
  engine::log::Info(engine::Format("Quit after {0} frames", world_.time().frameCount()));
}

}  // namespace tt
