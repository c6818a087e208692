#pragma once

#include <cstdint>
#include <random>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace tt {

class CameraOffsetManager;

// On the camera node beside its CameraOffsetManager: shakes the camera with bursts of random
// offsets, a normal shake and a small one, on game time. A new request extends a running shake
// of its kind; when its time runs out the camera is back at its resting placement.
class CameraShake : public engine::Component {
 public:
  // The camera shake in use; null when there is none. A second one removes itself.
  static CameraShake* instance() { return _instance.Get(); }

  float Amplitude = 0.1f;  // radius of the offsets, in the holder's units
  float Duration = 0.3f;   // seconds of game time
  float ShakeRate = 0.04f;  // seconds of game time between two offsets
  float SmallShakeAmplitude = 0.04f;
  float SmallShakeDuration = 0.15f;
  float SmallShakeShakeRate = 0.05f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Shake();
  // Starts its offsets only when no shake of either kind runs.
  void SmallShake();
  // One offset: back to rest, then a random point of the ball of the amplitude's radius.
  void StartShake();
  void StartSmallShake();
  void StopShake();
  void StopSmallShake();
  void ResetPosition();

  // Seconds of game time left; 0 while idle.
  float remainingShakeDuration() const { return _remainingShakeDuration; }
  float remainingSmallShakeDuration() const { return _remainingSmallShakeDuration; }

 private:
  engine::Routine Repeat(void (CameraShake::*call)(), float rate);
  void Offset(float amplitude);
  // One frame of a shake's clock; `stop` ends it once its time is up.
  void CountDown(float& remaining, void (CameraShake::*stop)());

  static inline engine::Ref<CameraShake> _instance;

  float _remainingShakeDuration = 0;
  float _remainingSmallShakeDuration = 0;
  engine::PartRef<CameraOffsetManager> _offsetManager;
  engine::RoutineId shakeCalls_;
  engine::RoutineId smallShakeCalls_;
  // Its own stream: the seeded gameplay stream must not see how often the camera shook.
  std::minstd_rand random_{20240611u};
};

}  // namespace tt
