/*
 * Sends each message that reaches the threshold to stderr through one spdlog logger, then to the
 * live captures. The four public functions differ only in the level they hand to Write, which does
 * the filtering for both outputs. The threshold is the only state SetLevel changes.
 */
#include "platform/log/log.h"

#include <atomic>
#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/log/capture_hub.h"

namespace engine::log {
namespace {

// Relaxed access is enough because no other data is published through this value; a thread may see
// a change slightly late.
std::atomic<LogLevel> threshold{LogLevel::Info};

spdlog::logger& Logger() {
  // Never destroyed, so logging from static destructors at exit stays safe.
  static spdlog::logger* logger = [] {
    auto* created = new spdlog::logger("trooptrail", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // Filtering happens in Write, so stderr and the captures always agree.
    created->set_level(spdlog::level::trace);
    return created;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Off: break;
  }
  return spdlog::level::off;
}

void Write(LogLevel level, std::string_view message) {
  // Off ranks above Error, so as a threshold it drops all four kinds of message.
  if (level < threshold.load(std::memory_order_relaxed)) return;
  // The length is passed along because a string_view need not end in a null.
  Logger().log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
  CaptureHub::Dispatch(level, message);
}

}  // namespace

void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

void SetLevel(LogLevel level) { threshold.store(level, std::memory_order_relaxed); }

}  // namespace engine::log
