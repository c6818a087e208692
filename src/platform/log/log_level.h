#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Ordered by severity: a threshold lets through its own level and everything after it.
enum class LogLevel { Debug, Info, Warning, Error, Off };

// Accepts the names used on the command line ("debug", "info", "warning" or "warn", "error",
// "off"), lower case only.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

}  // namespace engine
