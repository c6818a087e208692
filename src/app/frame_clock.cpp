#include "app/frame_clock.h"

#include <algorithm>
#include <thread>

namespace tt {
namespace {

constexpr auto kPeriod =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60.0));

}  // namespace

// No beat yet: the first frame sets it, at once.
FrameClock::FrameClock(Pacing pacing) : pacing_(pacing), last_(Clock::now()), due_(Clock::time_point::min()) {}

float FrameClock::NextFrame() {
  if (pacing_ == Pacing::Fixed) return kFrameSeconds;

  const Clock::time_point now = Clock::now();
  if (due_ == Clock::time_point::min()) {
    due_ = now;
  } else {
    due_ += kPeriod;
  }
  // After a stall the beats missed are skipped, not run back to back, and the beat keeps its
  // phase: the late frame starts at once and the next one on the beat, so a wait of whole frames
  // that spans the stall (the start-up's 0.1 s and 0.2 s) still ends on its own frame.
  if (due_ + kPeriod <= now) due_ += (now - due_) / kPeriod * kPeriod;
  // A frame on time starts on its beat, whenever the sleep happens to wake: waking late by
  // some microseconds would otherwise make frame lengths jitter, and a wait of a whole number of
  // frames last one frame more about half the time. A late frame starts when it can.
  const Clock::time_point start = std::max(due_, now);
  std::this_thread::sleep_until(start);

  const std::chrono::duration<float> length = start - last_;
  last_ = start;
  return pacing_ == Pacing::FixedPaced ? kFrameSeconds : length.count();
}

}  // namespace tt
