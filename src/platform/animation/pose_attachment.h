#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/ref.h"

namespace engine {

class Animator;
class Transform;

// The bone of a figure drawn from its animator's pose that a part hangs on (Animator::Attach).
struct PoseAttachment {
  PartRef<Animator> animator;
  int bone = -1;  // of the animator's skeleton; -1 for a part attached to none
  // Only compared, never followed: the part follows the pose while it hangs below this object.
  const Transform* boneObject = nullptr;
};

// The world matrix of `part` where its attachment's pose puts it: the figure's, times the posed
// bone's, times the part's own place below the bone. False for a part attached to none, one no
// longer below its bone, or one whose animator has gone.
bool PosedMatrix(const Transform& part, const PoseAttachment& attachment, glm::mat4& model);

}  // namespace engine
