/*
 * Swells an element along half a sine wave and puts its scale back.
 */
#include "ui/badge_punch.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace tt {

void BadgePunch::Punch() {
  if (_punching && _elapsed < kMinGapSeconds) return;
  // Read only at rest: a restart in mid-swell would otherwise take the swollen size as normal and
  // leave the element larger.
  if (!_punching) _restScale = transform().localScale();
  _punching = true;
  _elapsed = 0;
}

void BadgePunch::Update() {
  if (!_punching) return;
  _elapsed += world().time().unscaledDeltaTime();
  if (_elapsed >= kSeconds) {
    Stop();
    return;
  }
  // Halfway, at 0.09 s, the sine is 1 and the scale 1.28 times the resting one.
  const float swell = kSwell * std::sin(glm::pi<float>() * _elapsed / kSeconds);
  transform().SetLocalScale(_restScale * (1 + swell));
}

void BadgePunch::Stop() {
  if (!_punching) return;
  _punching = false;
  transform().SetLocalScale(_restScale);
}

}  // namespace tt
