/*
 * Applies the configured speed once, at creation; without an animator it does nothing.
 */
#include "presentation/animation_speed.h"

namespace tt {

void AnimationSpeed::Awake() {
  if (engine::Animator* player = Animation.Get()) player->speed = Speed;
}

}  // namespace tt
