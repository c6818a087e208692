#pragma once

#include <string_view>

#include "platform/log/log_level.h"

namespace engine {

class LogCapture;

// Fan-out from the log to the live LogCaptures; only log.cpp and LogCapture use it.
class CaptureHub {
 public:
  static void Attach(LogCapture& capture);
  static void Detach(LogCapture& capture);
  // Runs on the logging thread, which may be a worker.
  static void Dispatch(LogLevel level, std::string_view text);
};

}  // namespace engine
