#pragma once

#include <functional>

#include "platform/core/component.h"

namespace tt {

struct ComponentExtensions {
  // Calls `action` once after `time` seconds of game time (at the earliest on the next frame).
  // The call belongs to `component`: if its object is deactivated or destroyed first, it never
  // happens, not even after a reactivation; `StopAllRoutines` of the component cancels it too.
  static void Invoke(engine::Component& component, std::function<void()> action, float time);
};

}  // namespace tt
