#pragma once

namespace engine {

// Vibration feedback. A desktop has no motor, so each one is an info line of the log; the counts
// let tests of the callers see what was asked for. Main thread only.
class Haptics {
 public:
  void LightImpact();
  void Success();

  int lightImpactCount() const { return lightImpacts_; }
  int successCount() const { return successes_; }

 private:
  int lightImpacts_ = 0;
  int successes_ = 0;
};

}  // namespace engine
