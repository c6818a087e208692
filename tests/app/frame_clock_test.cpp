#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tt {
namespace {

using Clock = std::chrono::steady_clock;

// A wait of whole frames (the start-up's 0.1 s is six of them) ends on the frame it should: the
// time the frames report between two starts on the beat is the beats between them, however late
// the sleeps happen to wake. The first frame starts the beat at once.
TEST(FrameClockTest, RealTimeFramesStartAtOnceAndAddUpToTheirBeats) {
  FrameClock clock(FrameClock::Pacing::RealTime);
  const Clock::time_point before = Clock::now();
  const float first = clock.NextFrame();
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(5)) << "the first frame waits for nothing";
  EXPECT_LT(first, 0.005f);

  double sixFrames = 0;
  for (int frame = 0; frame < 6; ++frame) sixFrames += clock.NextFrame();
  // A frame that starts late reports more, and the next one less, when it catches up.
  EXPECT_GE(sixFrames, 0.1 - 1e-6);
  EXPECT_LT(sixFrames, 0.1 + FrameClock::kFrameSeconds);
}

// A stall (a frame of 2.7 beats) moves no beat after it: the start-up's 0.1 s still ends on the
// sixth beat, not 0.1 s after the stall's end rounded up to a frame.
TEST(FrameClockTest, RealTimeFramesAfterAStallKeepTheBeat) {
  FrameClock clock(FrameClock::Pacing::RealTime);
  clock.NextFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(45));
  double sinceFirst = clock.NextFrame();
  EXPECT_GE(sinceFirst, 0.045);
  while (sinceFirst + 1e-6 < 0.1) sinceFirst += clock.NextFrame();
  EXPECT_NEAR(sinceFirst, 0.1, 1e-6);
}

TEST(FrameClockTest, FixedFramesAreOneStepWithoutWaiting) {
  FrameClock clock(FrameClock::Pacing::Fixed);
  const Clock::time_point before = Clock::now();
  for (int frame = 0; frame < 60; ++frame) EXPECT_EQ(clock.NextFrame(), FrameClock::kFrameSeconds);
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace tt
