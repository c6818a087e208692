// Takes a picture of every screen of the game in a window of one size, on a virtual display of
// its own: each screen is reached by a run of the game played with the X pointer where a
// headless twin of that size shows things, and pictured by the game's --screenshot as it quits.
#include <chrono>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay/screen_plan.h"
#include "app/virtual_display.h"
#include "app/windowed_game.h"
#include "platform/log/log.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Slow enough for a large window's frames under a software renderer to see every step.
constexpr auto kDragStep = 60ms;
// Screens fade in; a picture is taken once they stand.
constexpr auto kSettle = 1500ms;

const std::vector<std::string> kElements{"Menu/StartButton", "Menu/SettingsButton", "GameoverWin/NoThanksButton",
                                         "GameoverLose/NoThanksButton"};

struct Tour {
  fs::path game;
  fs::path xdotool;
  fs::path out;
  glm::ivec2 window;
  const tt::VirtualDisplay& display;
  tt::ScreenPlan win;
  tt::ScreenPlan lose;
};

// A screen's run up to its picture: empty when it got there, else why not. A reason starting
// with kMissing names a screen this build lacks; the picture is taken all the same.
using Reach = std::function<std::string(tt::WindowedGame&)>;
const std::string kMissing = "not in this build: ";

std::string Settle(std::chrono::milliseconds extra = 0ms) {
  std::this_thread::sleep_for(kSettle + extra);
  return "";
}

std::string ToMenu(tt::WindowedGame& game) {
  return game.WaitForLog("NewPanelReported: Menu", 20s) ? "" : "the menu did not show";
}

std::string ToEnd(tt::WindowedGame& game, const tt::ScreenPlan& plan, const char* state, const char* noThanks) {
  if (!plan.route.size()) return "the headless twin drew no route at this size";
  if (!game.Play(plan, kDragStep)) return "the level did not start";
  if (!game.WaitForLog(std::string("GameManager state change from Gameplay to ") + state, 60s)) return "no " + std::string(state);
  const std::optional<tt::ScreenSpot> button = plan.Spot(noThanks);
  Settle(std::chrono::milliseconds(button ? static_cast<int>(button->secondsIntoState * 1000) : 0));
  return button ? "" : kMissing + noThanks + " (the picture shows the level's end)";
}

// False when the screen could not be reached.
bool Take(const Tour& tour, const std::string& screen, bool answered, const Reach& reach) {
  const fs::path folder = tour.out / ("run_" + screen);
  fs::remove_all(folder);
  if (answered) tt::WindowedGame::AnswerConsent(folder / "data");
  tt::WindowedGame game(tour.game, tour.display, tour.xdotool, folder, tour.window, {"--seed", "7"});
  std::string failure = game.Shows() ? reach(game) : "no window showed";
  const bool missing = failure.starts_with(kMissing);
  if ((failure.empty() || missing) && game.Quit() != 0) failure = "the game did not quit cleanly";
  const fs::path picture = tour.out / (screen + ".png");
  if ((failure.empty() || missing) && fs::exists(game.screenshot())) {
    fs::rename(game.screenshot(), picture);
    fs::remove_all(folder);
    std::cout << (missing ? "missing " : "ok      ") << picture.string() << (missing ? ": " + failure : "") << std::endl;
    return true;
  }
  if (failure.empty() || missing) failure = "no screenshot";
  std::cout << "FAILED  " << screen << ": " << failure << " (its run is kept in " << folder.string() << ")" << std::endl;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  int height = 0;
  if (argc != 4 || std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width < 100 || height < 100) {
    std::cerr << "usage: screen_tour GAME OUT_FOLDER WIDTHxHEIGHT\n";
    return 2;
  }
  const std::optional<fs::path> xvfb = tt::FindProgram("Xvfb");
  const std::optional<fs::path> xdotool = tt::FindProgram("xdotool");
  if (!xvfb || !xdotool) {
    std::cerr << "screen_tour needs Xvfb and xdotool (tools/install_packages.sh installs both)\n";
    return 1;
  }
  const fs::path program = fs::absolute(argv[1]);
  const fs::path out = fs::absolute(argv[2]);
  const glm::ivec2 window{width, height};
  fs::create_directories(out);
  std::unique_ptr<tt::VirtualDisplay> display =
      tt::VirtualDisplay::Start(*xvfb, out / "run_xvfb", {std::max(width, 1080), std::max(height, 1920)}, 10s);
  if (!display) {
    std::cerr << "Xvfb could not start; its output is in " << (out / "run_xvfb").string() << "\n";
    return 1;
  }
  // The twins' log would bury the tour's lines; each game run keeps its own in its folder.
  engine::log::SetLevel(engine::LogLevel::Warning);
  // The game finds its data next to its build, as the twins do here.
  const fs::path resources = program.parent_path().parent_path() / "data";
  Tour tour{program, *xdotool, out, window, *display,
            tt::PlanFirstLevel(resources, out / "run_twin_win", window, kElements),
            tt::PlanFirstLevel(resources, out / "run_twin_lose", window, kElements, tt::Autoplay::Strategy::LoseFirstStage)};
  fs::remove_all(out / "run_twin_win");
  fs::remove_all(out / "run_twin_lose");

  int failed = 0;
  failed += !Take(tour, "consent", false, [](tt::WindowedGame&) { return Settle(1000ms); });
  failed += !Take(tour, "menu", true, [](tt::WindowedGame& game) {
    const std::string failure = ToMenu(game);
    return failure.empty() ? Settle() : failure;
  });
  failed += !Take(tour, "settings", true, [&tour](tt::WindowedGame& game) {
    const std::optional<tt::ScreenSpot> button = tour.win.Spot("Menu/SettingsButton");
    const std::string failure = ToMenu(game);
    if (!failure.empty()) return failure;
    if (!button) {
      Settle();
      return kMissing + "Menu/SettingsButton (the picture shows the menu)";
    }
    std::this_thread::sleep_for(500ms);
    return game.mouse().Tap(button->Middle()) ? Settle() : "xdotool failed";
  });
  failed += !Take(tour, "level", true, [&tour](tt::WindowedGame& game) {
    if (!game.Play(tour.win, kDragStep)) return std::string("the level did not start or no route was drawn");
    return Settle(1000ms);
  });
  failed += !Take(tour, "win", true, [&tour](tt::WindowedGame& game) {
    return ToEnd(game, tour.win, "GameOverWin", "GameoverWin/NoThanksButton");
  });
  failed += !Take(tour, "lose", true, [&tour](tt::WindowedGame& game) {
    return ToEnd(game, tour.lose, "GameOverLose", "GameoverLose/NoThanksButton");
  });
  display.reset();
  fs::remove_all(out / "run_xvfb");
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
