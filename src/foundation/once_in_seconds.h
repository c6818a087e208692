#pragma once

#include "platform/core/time.h"

namespace tt {

// Lets an action through at most once per period, measured in game time (or unscaled time).
class OnceInSeconds {
 public:
  explicit OnceInSeconds(float seconds) : _seconds(seconds) {}
  OnceInSeconds(float seconds, bool scaledTime) : _seconds(seconds), _scaledTime(scaledTime) {}

  // True, and the period restarts, when it never passed or a whole period has gone by since
  // the last pass; a refused check changes nothing.
  bool Check(const engine::Time& clock);

 private:
  float _seconds;
  float _lastTimeAsked = 0;  // 0: never passed (a pass at clock 0 leaves it so)
  bool _scaledTime = true;
};

}  // namespace tt
