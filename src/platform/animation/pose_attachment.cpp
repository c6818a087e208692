/*
 * Composes the world matrix of a part hanging on an animated bone; `model` is written only on
 * success.
 */
#include "platform/animation/pose_attachment.h"

#include "platform/animation/animator.h"
#include "platform/core/transform.h"

namespace engine {

bool PosedMatrix(const Transform& part, const PoseAttachment& attachment, glm::mat4& model) {
  if (attachment.bone < 0) return false;
  glm::mat4 inBone = part.localMatrix();
  const Transform* at = part.parent();
  // boneObject's own matrix stays out of the product, because the posed bone matrix stands in for
  // it.
  for (; at && at != attachment.boneObject; at = at->parent()) inBone = at->localMatrix() * inBone;
  if (!at) return false;
  const Animator* animator = attachment.animator.Get();
  if (!animator) return false;
  model = animator->transform().localToWorldMatrix() * (animator->PosedBone(attachment.bone) * inBone);
  return true;
}

}  // namespace engine
