#include "app/frame_clock.h"

#include <thread>

namespace tt {
namespace {

constexpr auto kPeriod =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60.0));

}  // namespace

FrameClock::FrameClock(Pacing pacing) : pacing_(pacing), last_(Clock::now()), due_(last_) {}

float FrameClock::NextFrame() {
  if (pacing_ == Pacing::Fixed) return kFrameSeconds;

  due_ += kPeriod;
  // After a stall, start a fresh beat instead of running the missed frames back to back.
  const Clock::time_point now = Clock::now();
  if (due_ + kPeriod < now) due_ = now;
  std::this_thread::sleep_until(due_);

  const Clock::time_point start = Clock::now();
  const std::chrono::duration<float> length = start - last_;
  last_ = start;
  return pacing_ == Pacing::FixedPaced ? kFrameSeconds : length.count();
}

}  // namespace tt
