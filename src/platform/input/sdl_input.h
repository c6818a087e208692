#pragma once

#include <cstdint>

#include "platform/input/queued_input.h"

union SDL_Event;

namespace engine {

// QueuedInput fed straight from SDL: the window's event pump hands every event to
// FeedSdlEvent, which keeps the left mouse button, the first finger down, Escape (and the
// phone back key), Backspace, Return and text input; everything else is ignored. Mouse
// events that SDL makes up from touches are dropped, since the finger itself is followed.
// Positions are SDL window coordinates, which are window pixels unless the window is high-DPI.
class SdlInput final : public QueuedInput {
 public:
  void FeedSdlEvent(const SDL_Event& event);

 private:
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;
};

}  // namespace engine
