#pragma once

namespace engine {

// The value side of a tween: what it reads when it starts and writes each frame. The tween owns
// its driver and calls it only while the tween's target is alive.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;

  // Reads the start value; called once, when the delay is over.
  virtual void Begin() = 0;
  // Writes the value at an eased progress: 0 is the start and 1 the end, both exactly; eases
  // such as Back and Elastic go beyond them in between.
  virtual void Apply(float progress) = 0;
  // For incremental loops: the next loop goes on from this loop's end by the same change.
  virtual void NextIncrement() = 0;
};

}  // namespace engine
