/*
 * Passes a check when none has passed yet or `_seconds` have gone by on the chosen clock.
 */
#include "foundation/once_in_seconds.h"

namespace tt {

bool OnceInSeconds::Check(const engine::Time& clock) {
  const auto now = static_cast<float>(_scaledTime ? clock.time() : clock.unscaledTime());
  if (_lastTimeAsked == 0 || now - _lastTimeAsked >= _seconds) {
    _lastTimeAsked = now;
    return true;
  }
  return false;
}

}  // namespace tt
