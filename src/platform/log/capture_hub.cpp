#include "platform/log/capture_hub.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/log/log_capture.h"

namespace engine {
namespace {

// Held while dispatching, so a capture cannot be destroyed while a line is being recorded into it.
std::mutex& HubMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

}  // namespace

void CaptureHub::Attach(LogCapture& capture) {
  std::lock_guard lock(HubMutex());
  Captures().push_back(&capture);
}

void CaptureHub::Detach(LogCapture& capture) {
  std::lock_guard lock(HubMutex());
  std::erase(Captures(), &capture);
}

void CaptureHub::Dispatch(LogLevel level, std::string_view text) {
  std::lock_guard lock(HubMutex());
  for (LogCapture* capture : Captures()) capture->Record(level, text);
}

}  // namespace engine
