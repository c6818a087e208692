#pragma once

#include <vector>

#include "platform/input/input_events.h"
#include "platform/input/input_source.h"

namespace engine {

// The window's source: the window code pushes events as its event pump reads them, and the
// next frame's input phase applies them in that order. Main thread only.
class QueuedInput : public InputSource {
 public:
  void Push(const PointerEvent& event) { pending_.emplace_back(std::in_place_type<PointerEvent>, event); }
  void Push(const KeyEvent& event) { pending_.emplace_back(std::in_place_type<KeyEvent>, event); }
  void Push(TextEvent event) { pending_.emplace_back(std::in_place_type<TextEvent>, std::move(event)); }

  void Deliver(std::int64_t frame, Input& input) override;

 private:
  std::vector<InputEvent> pending_;
};

}  // namespace engine
