/*
 * Runs the game as a child process, drives it with the X pointer and follows it through its stderr
 * log and the files in its folder. Shows comes first, because it gives the pointer the window that
 * later taps aim at; Agree, Play and Quit then follow in that order. Agree watches the stored
 * preferences, while Play waits for log lines between its gestures.
 */
#include "app/windowed_game.h"

#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/storage/data_folder.h"
#include "services/gdpr_controller.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

// The two paths must match what dataFolder() and screenshot() return. A window of 540 by 960 is
// passed as "540x960".
std::vector<std::string> GameArguments(std::vector<std::string> arguments, const std::filesystem::path& folder,
                                       glm::ivec2 window) {
  arguments.insert(arguments.end(), {"--window", std::to_string(window.x) + "x" + std::to_string(window.y),
                                     "--data-dir", (folder / "data").string(), "--screenshot", (folder / "shot.png").string()});
  return arguments;
}

// Creates the folder from inside the constructor's initializer list, so that it exists before the
// process starts.
const std::filesystem::path& Made(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

// SDL's dummy audio driver lets the game run without a sound device.
WindowedGame::WindowedGame(const std::filesystem::path& game, const VirtualDisplay& display,
                           const std::filesystem::path& xdotool, const std::filesystem::path& folder, glm::ivec2 window,
                           std::vector<std::string> arguments)
    : folder_(folder),
      process_(game, GameArguments(std::move(arguments), folder, window), Made(folder),
               {display.Environment(), "SDL_AUDIODRIVER=dummy"}),
      mouse_(xdotool, display.name(), folder / "xdotool") {}

// The 1 stored here is the value that Agree waits for.
void WindowedGame::AnswerConsent(const std::filesystem::path& dataFolder) {
  engine::DataFolder(dataFolder).WriteAll("prefs.json", nlohmann::json{{std::string(GDPRController::kConsentKey), 1}}.dump());
}

bool WindowedGame::Shows() { return mouse_.FindWindow("Troop Trail", 10s); }

bool WindowedGame::Agree(const ScreenPlan& plan) {
  const auto answered = [this] {
    const std::optional<std::string> prefs = engine::DataFolder(dataFolder()).ReadAll("prefs.json");
    if (!prefs) return false;
    // Exceptions are off, so a file caught half written parses to a discarded value, which is no
    // object and counts as not answered yet.
    const nlohmann::json values = nlohmann::json::parse(*prefs, nullptr, false);
    return values.is_object() && values.value(std::string(GDPRController::kConsentKey), 0) == 1;
  };
  // Each round takes at least 0.35 s, a 0.1 s press and a 0.25 s pause, so 40 taps allow about 14
  // s.
  for (int tap = 0; tap < 40 && !answered(); ++tap) {
    if (!mouse_.Tap(plan.agree)) return false;
    std::this_thread::sleep_for(250ms);
  }
  return answered();
}

bool WindowedGame::Play(const ScreenPlan& plan, std::chrono::milliseconds dragStep) {
  const std::optional<ScreenSpot> start = plan.Spot("Menu/StartButton");
  if (!start || plan.route.empty()) return false;
  if (!WaitForLog("NewPanelReported: Menu", 10s) || !mouse_.Tap(start->Middle())) return false;
  if (!WaitForLog("GameManager state change from PreGameplay to Gameplay", 5s)) return false;
  // The headless twin's bot drew as soon as its level waited; a window's frames lag a little.
  std::this_thread::sleep_for(std::chrono::duration<double>(plan.routeSecondsIntoPlay) + 200ms);
  return mouse_.Drag(plan.route, dragStep);
}

// Empty when the game is still running after 20 s.
std::optional<int> WindowedGame::Quit() {
  process_.Signal(SIGTERM);
  return process_.WaitForExit(20s);
}

}  // namespace tt
