/*
 * Places its object at the followed object's position plus a world-space offset, so turning the
 * followed object does not swing this one around it.
 */
#include "presentation/follow_go.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/motion.h"

namespace tt {

void FollowGO::Start() {
  // Replaces an offset set before Start if a target is already assigned; without one, moveOffset
  // keeps its value.
  if (followGO) moveOffset = transform().position() - followGO->transform().position();
}

void FollowGO::LateUpdate() {
  if (!follow || !followGO) return;
  targetPosition = followGO->transform().position() + moveOffset;
  engine::Transform& own = transform();
  if (smooth) {
    const float dt = world().time().deltaTime();
    own.SetPosition(engine::SmoothDamp(own.position(), targetPosition, velocity, damp, engine::kUnlimitedSpeed, dt));
  } else {
    own.SetPosition(targetPosition);
  }
}

}  // namespace tt
