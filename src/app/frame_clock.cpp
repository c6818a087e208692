#include "app/frame_clock.h"

#include <algorithm>
#include <thread>

namespace tt {
namespace {

constexpr auto kPeriod =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60.0));

}  // namespace

// No beat yet: the first frame starts one, at once.
FrameClock::FrameClock(Pacing pacing) : pacing_(pacing), last_(Clock::now()), due_(Clock::time_point::min()) {}

float FrameClock::NextFrame() {
  if (pacing_ == Pacing::Fixed) return kFrameSeconds;

  due_ += kPeriod;
  // After a stall, start a fresh beat instead of running the missed frames back to back.
  const Clock::time_point now = Clock::now();
  if (due_ + kPeriod < now) due_ = now;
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
