#pragma once

#include <limits>

#include "platform/core/time.h"

namespace tt {

// A moment in seconds of real time since the app started; 0 or less means "not set".
// Callers stamp it with the current real time (`Set(time.realtimeSinceStartup())`).
class KZTime {
 public:
  void Set(float time) { _time = time; }
  bool IsSet() const { return _time > 0; }
  // Seconds since the stamp; negative infinity when unset, so "elapsed > limit" is false.
  float TimeFromNow(const engine::Time& clock) const {
    if (_time <= 0) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(clock.realtimeSinceStartup()) - _time;
  }
  bool Passed(const engine::Time& clock) const {
    return static_cast<float>(clock.realtimeSinceStartup()) >= _time;
  }
  void Reset() { _time = -1; }
  operator float() const { return _time; }

 private:
  float _time = 0;
};

}  // namespace tt
