#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/log/log_level.h"
#include "platform/services/ad_types.h"

namespace tt {

struct WindowSize {
  int width = 0;
  int height = 0;

  bool operator==(const WindowSize&) const = default;
};

// The answer to the consent prompt, given up front for unattended runs.
enum class Consent { Agree, Decline };

// Every second frame makes 30 pictures per second of game time.
inline constexpr int kDefaultRecordEvery = 2;

// What the command line asked for. An empty optional means the option was not given.
struct Options {
  bool help = false;
  bool headless = false;
  bool clearAllGameFiles = false;
  std::optional<std::filesystem::path> dataDir{};
  std::optional<std::uint32_t> seed{};
  std::optional<std::int64_t> frames{};
  std::optional<double> seconds{};
  std::optional<WindowSize> window{};
  std::optional<std::string> screenshot{};
  std::optional<std::string> remoteConfig{};
  std::optional<Consent> consent{};
  std::optional<engine::AdFill> ads{};
  std::optional<int> autoplay{};
  engine::LogLevel logLevel = engine::LogLevel::Info;
  std::optional<std::filesystem::path> record{};
  std::optional<int> recordEvery{};

  bool operator==(const Options&) const = default;
};

}  // namespace tt
