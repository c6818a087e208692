/*
 * Runs a delayed call as a routine started on the component, which ties the call to it.
 */
#include "foundation/component_extensions.h"

namespace tt {
namespace {

// The action is taken by value so that the coroutine frame owns it during the wait.
engine::Routine CallAfter(std::function<void()> action, float seconds) {
  co_await engine::Seconds(seconds);
  action();
}

}  // namespace

void ComponentExtensions::Invoke(engine::Component& component, std::function<void()> action, float time) {
  component.StartRoutine(CallAfter(std::move(action), time));
}

}  // namespace tt
