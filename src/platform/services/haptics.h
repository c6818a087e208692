#pragma once

#include <memory>
#include <utility>

namespace engine {

// Something that can vibrate, such as a game controller's rumble motors.
class HapticsMotor {
 public:
  virtual ~HapticsMotor() = default;
  // Strength 0..1. False when nothing could play it now (no device attached).
  virtual bool Pulse(float strength, int milliseconds) = 0;
};

// Vibration feedback. A desktop plays it on a motor when one is set and attached; otherwise each
// pulse is an info line of the log. The counts let tests of the callers see what was asked for.
// Main thread only.
class Haptics {
 public:
  void LightImpact();
  void Success();

  // Windowed runs set the game controller's rumble; headless runs keep none, so they stay the same.
  void SetMotor(std::unique_ptr<HapticsMotor> motor) { motor_ = std::move(motor); }

  int lightImpactCount() const { return lightImpacts_; }
  int successCount() const { return successes_; }

 private:
  // Logs `line` when no motor played the pulse.
  void Pulse(float strength, int milliseconds, const char* line);

  std::unique_ptr<HapticsMotor> motor_;
  int lightImpacts_ = 0;
  int successes_ = 0;
};

}  // namespace engine
