/*
 * Hands the queued events to the frame's Input in push order, then empties the queue.
 */
#include "platform/input/queued_input.h"

#include "platform/input/input.h"

namespace engine {

void QueuedInput::Deliver(std::int64_t /*frame*/, Input& input) {
  for (const InputEvent& event : pending_) input.Apply(event);
  pending_.clear();
}

}  // namespace engine
