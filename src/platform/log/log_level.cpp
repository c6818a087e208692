/*
 * Turns a level name into a LogLevel by scanning a small compile-time table, where Warning has two
 * spellings.
 */
#include "platform/log/log_level.h"

#include <array>
#include <utility>

namespace engine {

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, LogLevel>, 6> kNames{{
      {"debug", LogLevel::Debug},
      {"info", LogLevel::Info},
      {"warning", LogLevel::Warning},
      {"warn", LogLevel::Warning},
      {"error", LogLevel::Error},
      {"off", LogLevel::Off},
  }};
  for (const auto& [text, level] : kNames) {
    // Only a whole-name match counts, so "Info" and "" both give nullopt.
    if (text == name) return level;
  }
  return std::nullopt;
}

}  // namespace engine
