#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The window events that matter to the game's lifecycle, free of SDL so they can be fed by tests.
enum class WindowEvent : std::uint8_t {
  FocusGained,
  FocusLost,
  Minimized,
  Restored,
  Hidden,
  Shown,
  CloseRequested,
};

// Whether the game counts as paused: while its window is unfocused, minimised or hidden. A new
// window counts as focused and visible.
class WindowLifecycle {
 public:
  // The pause state to announce when this event changes it; nothing when it stays the same.
  std::optional<bool> Apply(WindowEvent event);

  bool paused() const { return !focused_ || minimized_ || hidden_; }
  bool closeRequested() const { return closeRequested_; }

 private:
  bool focused_ = true;
  bool minimized_ = false;
  bool hidden_ = false;
  bool closeRequested_ = false;
};

}  // namespace engine
