#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace engine {

// Tweens of a Transform, owned by its world's Tweens and targeted at its GameObject, so that
// destroying the object stops them. Each reads its start value when its delay is over.

// World position.
Tween& MoveTo(Transform& transform, glm::vec3 end, float duration);
Tween& LocalMoveTo(Transform& transform, glm::vec3 end, float duration);
// Local scale.
Tween& ScaleTo(Transform& transform, glm::vec3 end, float duration);
Tween& ScaleTo(Transform& transform, float end, float duration);
// World rotation, along the shorter arc.
Tween& RotateTo(Transform& transform, glm::quat end, float duration);
Tween& LocalRotateTo(Transform& transform, glm::quat end, float duration);

// Shakes the local scale around its start by `punch` and returns it there exactly; see
// PunchDriver for vibrato and elasticity. Starts with Ease::Linear: the shake has its own decay.
Tween& PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine
