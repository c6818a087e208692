#pragma once

#include <cstdint>

namespace engine {

// The clocks of a world, in seconds. Game time is scaled by timeScale and stops at 0; unscaled
// time ignores the scale; real time is the wall clock since start (in headless runs it advances
// by the same fixed step as every other clock, so runs are deterministic). Only the world
// advances them.
class Time {
 public:
  double time() const { return time_; }
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double realtimeSinceStartup() const { return realtime_; }
  double fixedTime() const { return fixedTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
  float timeScale() const { return timeScale_; }
  std::int64_t frameCount() const { return frameCount_; }
  // The longest frame game time will accept; a stall (a debugger, a slow load) does not
  // turn into a burst of physics steps.
  float maximumDeltaTime() const { return maximumDeltaTime_; }

  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

 private:
  friend class World;

  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  double fixedTime_ = 0;
  double levelLoadTime_ = 0;
  double fixedAccumulator_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = 1.0f / 60.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  float timeScale_ = 1;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
