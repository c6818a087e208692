/*
 * Builds the delay as a tween created with a null first argument, whose completion handler is the
 * callback.
 */
#include "platform/tween/delayed_call.h"

#include <utility>

#include "platform/tween/tweens.h"

namespace engine {

Tween& DelayedCall(World& world, float seconds, std::function<void()> callback, bool realTime) {
  return world.system<Tweens>().Create(nullptr, seconds).OnComplete(std::move(callback)).SetUpdate(realTime);
}

}  // namespace engine
