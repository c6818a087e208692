/*
 * Turns taps and drags into xdotool command lines. FindWindow has to succeed first, because it
 * stores the window id that MoveTo puts into each move. A whole gesture is one chained command in
 * one process, so its pauses are xdotool's own sleeps and process start-up adds nothing between
 * the steps.
 */
#include "app/x_pointer.h"

#include <cmath>
#include <sstream>

#include "app/child_process.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

// xdotool's sleep takes seconds: 40 ms becomes "0.04".
std::string Seconds(std::chrono::milliseconds time) {
  std::ostringstream text;
  text << time.count() / 1000.0;
  return text.str();
}

}  // namespace

XPointer::XPointer(std::filesystem::path xdotool, std::string display, std::filesystem::path folder)
    : xdotool_(std::move(xdotool)), display_(std::move(display)), folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

bool XPointer::Run(std::vector<std::string> arguments, std::chrono::milliseconds timeout) {
  ChildProcess run(xdotool_, arguments, folder_, {"DISPLAY=" + display_});
  // A run that times out gives an empty optional, which never equals 0, so it counts as a failure.
  return run.WaitForExit(timeout) == 0;
}

bool XPointer::FindWindow(const std::string& title, std::chrono::milliseconds timeout) {
  // With --sync xdotool itself waits for a match. The name is a regular expression, so ^ and $
  // make it exact.
  ChildProcess search(xdotool_, {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, folder_,
                      {"DISPLAY=" + display_});
  if (search.WaitForExit(timeout) != 0) return false;
  std::istringstream found(search.Stdout());
  return static_cast<bool>(found >> window_);
}

// Whole pixels, as X has them; the game's spots lie inside elements many pixels wide.
std::vector<std::string> XPointer::MoveTo(glm::vec2 position) const {
  return {"mousemove", "--window", window_, std::to_string(static_cast<int>(std::lround(position.x))),
          std::to_string(static_cast<int>(std::lround(position.y)))};
}

bool XPointer::Tap(glm::vec2 position) {
  std::vector<std::string> arguments = MoveTo(position);
  for (const char* word : {"mousedown", "1", "sleep", "0.1", "mouseup", "1"}) arguments.emplace_back(word);
  return Run(arguments, 5s);
}

bool XPointer::Drag(const std::vector<glm::vec2>& points, std::chrono::milliseconds step) {
  if (points.empty()) return false;
  std::vector<std::string> arguments = MoveTo(points.front());
  arguments.insert(arguments.end(), {"mousedown", "1"});
  for (std::size_t i = 1; i < points.size(); ++i) {
    arguments.insert(arguments.end(), {"sleep", Seconds(step)});
    const std::vector<std::string> move = MoveTo(points[i]);
    arguments.insert(arguments.end(), move.begin(), move.end());
  }
  // The last pause holds the final point for one step before the release.
  arguments.insert(arguments.end(), {"sleep", Seconds(step), "mouseup", "1"});
  // The sleeps add up to one step per point: 50 points at 40 ms take 2 s, and the limit is then 7
  // s.
  return Run(arguments, 5s + step * static_cast<int>(points.size()));
}

}  // namespace tt
