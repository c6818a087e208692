/*
 * Keeps logged lines in memory for a LogCapture, with one mutex guarding the list between threads
 * that append and threads that query.
 */
#include "platform/log/log_capture.h"

#include <algorithm>

#include "platform/log/capture_hub.h"

namespace engine {

LogCapture::LogCapture() { CaptureHub::Attach(*this); }

LogCapture::~LogCapture() { CaptureHub::Detach(*this); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  // The copy is finished before the lock is released, so callers can iterate while logging
  // continues.
  return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

void LogCapture::Record(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

}  // namespace engine
