#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log_level.h"

namespace engine {

struct LogLine {
  LogLevel level;
  std::string text;

  bool operator==(const LogLine&) const = default;
};

// Records every line logged, from any thread, while it lives; the lines still go to stderr.
// Only lines that pass log::SetLevel's threshold are seen.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A copy, in logging order.
  std::vector<LogLine> Lines() const;
  bool Contains(LogLevel level, std::string_view fragment) const;

 private:
  friend class CaptureHub;
  void Record(LogLevel level, std::string_view text);

  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
