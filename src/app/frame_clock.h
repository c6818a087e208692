#pragma once

#include <chrono>

namespace tt {

// The length of each frame. Fixed: every frame is one 1/60 s step, with no waiting, so headless
// runs are fast and repeatable. RealTime: frames start 1/60 s apart on the wall clock, on the
// beat of the first, which starts at once; each reports the time since the last one started. FixedPaced: frames start
// no sooner than RealTime ones, and each is one 1/60 s step however long it took, so a slow
// frame slows the game rather than skipping time.
class FrameClock {
 public:
  enum class Pacing { Fixed, RealTime, FixedPaced };

  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  explicit FrameClock(Pacing pacing);

  // When paced, sleeps until the next frame is due. Returns the new frame's length in seconds.
  float NextFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Pacing pacing_;
  Clock::time_point last_;
  Clock::time_point due_;
};

}  // namespace tt
