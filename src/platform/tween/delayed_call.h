#pragma once

#include <functional>

#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace engine {

// Calls `callback` once after `seconds` of game time (of unscaled time with realTime), as a
// tween of the world's Tweens: Kill it to cancel, or SetTarget so that the object's
// destruction cancels it.
Tween& DelayedCall(World& world, float seconds, std::function<void()> callback, bool realTime = false);

}  // namespace engine
