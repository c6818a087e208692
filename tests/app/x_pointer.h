#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace tt {

// The mouse of an X display, moved and pressed by xdotool over one window as a person does it:
// real X pointer events the window receives like any other. Positions are window pixels from
// the window's top-left corner, as the game's own pointer positions are.
class XPointer {
 public:
  // `folder` keeps xdotool's output; `display` is the DISPLAY value to use.
  XPointer(std::filesystem::path xdotool, std::string display, std::filesystem::path folder);

  // Waits for a window with this exact title to be shown; false when none was in time.
  bool FindWindow(const std::string& title, std::chrono::milliseconds timeout);
  // Pressed and released on one spot, a tenth of a second apart.
  bool Tap(glm::vec2 position);
  // Pressed on the first point, moved through each next one `step` apart, released on the last.
  bool Drag(const std::vector<glm::vec2>& points, std::chrono::milliseconds step);

 private:
  bool Run(std::vector<std::string> arguments, std::chrono::milliseconds timeout);
  std::vector<std::string> MoveTo(glm::vec2 position) const;

  std::filesystem::path xdotool_;
  std::string display_;
  std::filesystem::path folder_;
  std::string window_;
};

}  // namespace tt
