#pragma once

#include <cstdint>

namespace engine {

class Input;

// Where the pointer and keys of a world come from: the window, a script or a bot.
class InputSource {
 public:
  virtual ~InputSource() = default;

  // Called in the input phase of every frame (`frame` is World::time().frameCount()); hands
  // the events that belong to this frame to `input`, in the order they happened.
  virtual void Deliver(std::int64_t frame, Input& input) = 0;
};

}  // namespace engine
