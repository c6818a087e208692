#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "app/child_process.h"

namespace tt {

// The full path of a program found on PATH, as a shell would find it.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

// An X server of its own: Xvfb on the first free display number (it picks and reports it),
// stopped on destruction.
class VirtualDisplay {
 public:
  // `folder` keeps the server's output. Empty when the server did not report its display in time.
  static std::unique_ptr<VirtualDisplay> Start(const std::filesystem::path& xvfb, const std::filesystem::path& folder,
                                               glm::ivec2 screen, std::chrono::milliseconds timeout);

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  std::string Environment() const { return "DISPLAY=" + name_; }

  VirtualDisplay(const std::filesystem::path& xvfb, const std::filesystem::path& folder, glm::ivec2 screen);
  // Asked to stop first, so the server removes its lock file and socket.
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  ChildProcess server_;
  std::string name_;
};

}  // namespace tt
