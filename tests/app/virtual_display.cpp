/*
 * Searches PATH for programs and keeps an Xvfb server running for the life of one object. Start
 * launches the server through the constructor, then polls its stdout until the display number
 * arrives, and only then fills name_. If the server exits early or time runs out, Start returns
 * null and dropping the half-started object runs the destructor, which signals the server.
 */
#include "app/virtual_display.h"

#include <csignal>
#include <cstdlib>
#include <thread>

namespace tt {

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / name;
    std::error_code error;
    // The error_code overloads turn a missing folder or an unreadable entry into "no match"
    // instead of an exception.
    if (std::filesystem::is_regular_file(candidate, error) &&
        (std::filesystem::status(candidate, error).permissions() & std::filesystem::perms::others_exec) !=
            std::filesystem::perms::none)
      return candidate;
    // Without this break the last folder would repeat for ever: npos + 1 wraps to 0, so
    // remove_prefix would take nothing off.
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& xvfb, const std::filesystem::path& folder, glm::ivec2 screen)
    // The server writes the display number it took to descriptor 1, our stdout file.
    : server_(xvfb,
              {"-displayfd", "1", "-screen", "0", std::to_string(screen.x) + "x" + std::to_string(screen.y) + "x24",
               "-nolisten", "tcp"},
              folder) {}

VirtualDisplay::~VirtualDisplay() {
  server_.Signal(SIGTERM);
  server_.WaitForExit(std::chrono::seconds(5));
}

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(const std::filesystem::path& xvfb,
                                                      const std::filesystem::path& folder, glm::ivec2 screen,
                                                      std::chrono::milliseconds timeout) {
  std::filesystem::create_directories(folder);
  auto display = std::make_unique<VirtualDisplay>(xvfb, folder, screen);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string reported = display->server_.Stdout();
    // The newline proves the number is complete, since a lone "1" could be the start of "12".
    if (const std::size_t end = reported.find('\n'); end != std::string::npos && end > 0) {
      display->name_ = ":" + reported.substr(0, end);
      return display;
    }
    // A zero timeout only asks whether the server has already exited.
    if (display->server_.WaitForExit(std::chrono::milliseconds(0))) return nullptr;  // it could not start
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return nullptr;
}

}  // namespace tt
