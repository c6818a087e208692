/*
 * Turns window events into pause changes: an event sets one flag, and the pause state before and
 * after is compared.
 */
#include "platform/render/window_lifecycle.h"

namespace engine {

std::optional<bool> WindowLifecycle::Apply(WindowEvent event) {
  const bool wasPaused = paused();
  switch (event) {
    case WindowEvent::FocusGained: focused_ = true; break;
    case WindowEvent::FocusLost: focused_ = false; break;
    case WindowEvent::Minimized: minimized_ = true; break;
    case WindowEvent::Restored: minimized_ = false; break;
    case WindowEvent::Hidden: hidden_ = true; break;
    case WindowEvent::Shown: hidden_ = false; break;
    case WindowEvent::CloseRequested: closeRequested_ = true; break;
  }
  // Minimising an unfocused window announces nothing, and restoring it does not resume until focus
  // returns too.
  if (paused() == wasPaused) return std::nullopt;
  return paused();
}

}  // namespace engine
