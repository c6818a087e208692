#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autoplay/screen_plan.h"
#include "app/child_process.h"
#include "app/virtual_display.h"
#include "app/x_pointer.h"

namespace tt {

// The built game in a window of its own size on a virtual display, played with the X pointer
// where a ScreenPlan of the same size shows things. Its data folder is `folder`/data; the
// picture of its window goes to `folder`/shot.png when it quits.
class WindowedGame {
 public:
  WindowedGame(const std::filesystem::path& game, const VirtualDisplay& display, const std::filesystem::path& xdotool,
               const std::filesystem::path& folder, glm::ivec2 window, std::vector<std::string> arguments = {});

  // Stores the consent answer in a data folder as an earlier run leaves it, so no window asks.
  static void AnswerConsent(const std::filesystem::path& dataFolder);

  // True once the window shows.
  bool Shows();
  // Taps Agree until the answer is stored: the consent window opens only once the start-up
  // services are in, and a tap before it meets nothing.
  bool Agree(const ScreenPlan& plan);
  // At the menu, the tap to play; then the route drawn once the level waits for it.
  bool Play(const ScreenPlan& plan, std::chrono::milliseconds dragStep);
  bool WaitForLog(std::string_view line, std::chrono::milliseconds timeout) { return process_.WaitForStderr(line, timeout); }
  // Closed as a person closes it, saving progress and the screenshot; the exit code.
  std::optional<int> Quit();

  XPointer& mouse() { return mouse_; }
  const ChildProcess& process() const { return process_; }
  std::filesystem::path dataFolder() const { return folder_ / "data"; }
  std::filesystem::path screenshot() const { return folder_ / "shot.png"; }

 private:
  std::filesystem::path folder_;
  ChildProcess process_;
  XPointer mouse_;
};

}  // namespace tt
