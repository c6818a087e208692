/*
 * Runs two kinds of timed shake through the CameraOffsetManager. A request can start a routine
 * that places a random offset at once and then at a fixed rate, while Update counts that kind's
 * time down and stops the routine at the end. A remaining time above 0 is what marks a shake as
 * running. Both kinds move the same node.
 */
#include "presentation/camera_shake.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "presentation/camera_offset_manager.h"

namespace tt {

void CameraShake::Awake() {
  if (!_instance) {
    _instance = *this;
  } else if (_instance.Get() != this) {
    world().Destroy(*this);
  }
}

// Until this has run there is no offset manager, and both offsets and resets do nothing.
void CameraShake::Start() { _offsetManager = gameObject().GetComponent<CameraOffsetManager>(); }

void CameraShake::Update() {
  CountDown(_remainingShakeDuration, &CameraShake::StopShake);
  CountDown(_remainingSmallShakeDuration, &CameraShake::StopSmallShake);
}

// Deactivation has ended the repeating calls; nothing is left half shaken.
void CameraShake::OnDisable() {
  shakeCalls_ = {};
  smallShakeCalls_ = {};
  _remainingShakeDuration = 0;
  _remainingSmallShakeDuration = 0;
  ResetPosition();
}

// Ending at exactly 0 as well as below it: a shake whose time lands on 0 would otherwise read as
// idle with its offsets still repeating, and never stop.
void CameraShake::CountDown(float& remaining, void (CameraShake::*stop)()) {
  if (remaining <= 0) return;
  remaining -= world().time().deltaTime();
  if (remaining <= 0) {
    (this->*stop)();
    // Set after the stop, so that an overshoot below 0 is never left as the remaining time.
    remaining = 0;
  }
}

void CameraShake::Shake() {
  if (_remainingShakeDuration <= 0 && isActiveAndEnabled()) shakeCalls_ = StartRoutine(Repeat(&CameraShake::StartShake, ShakeRate));
  _remainingShakeDuration = Duration;
}

void CameraShake::SmallShake() {
  if (_remainingShakeDuration <= 0 && _remainingSmallShakeDuration <= 0 && isActiveAndEnabled()) {
    smallShakeCalls_ = StartRoutine(Repeat(&CameraShake::StartSmallShake, SmallShakeShakeRate));
  }
  // Also set during a normal shake, when the small one counts down without offsets of its own.
  _remainingSmallShakeDuration = SmallShakeDuration;
}

void CameraShake::StartShake() { Offset(Amplitude); }

void CameraShake::StartSmallShake() { Offset(SmallShakeAmplitude); }

// An offset stays on the node until a reset, so ending the calls alone would leave the camera
// displaced.
void CameraShake::StopShake() {
  StopRoutine(shakeCalls_);
  shakeCalls_ = {};
  ResetPosition();
}

void CameraShake::StopSmallShake() {
  StopRoutine(smallShakeCalls_);
  smallShakeCalls_ = {};
  ResetPosition();
}

void CameraShake::ResetPosition() {
  if (CameraOffsetManager* offsets = _offsetManager.Get()) offsets->ResetPosition();
}

engine::Routine CameraShake::Repeat(void (CameraShake::*call)(), float rate) {
  // Never returns by itself; it runs until it is stopped or the component is deactivated.
  for (;;) {
    (this->*call)();
    co_await engine::Seconds(rate);
  }
}

void CameraShake::Offset(float amplitude) {
  CameraOffsetManager* offsets = _offsetManager.Get();
  if (!offsets) return;
  // Starting from rest keeps successive offsets from piling up into a drift.
  offsets->ResetPosition();
  std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
  glm::vec3 point;
  // Draws from the cube until the point lies in the unit ball, which spreads points evenly: (0.9,
  // 0.9, 0) has squared length 1.62 and is drawn again. About half the draws pass.
  do {
    point = {coordinate(random_), coordinate(random_), coordinate(random_)};
  } while (glm::dot(point, point) > 1.0f);
  offsets->ChangePositionBy(point * amplitude);
}

}  // namespace tt
