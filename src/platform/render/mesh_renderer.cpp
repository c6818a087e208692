/*
 * Picks the matrix a mesh is drawn with and warms the cache for that choice.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/animation/animator.h"
#include "platform/core/transform.h"

namespace engine {

glm::mat4 MeshRenderer::modelMatrix() const {
  glm::mat4 posed;
  return PosedMatrix(transform(), attachment, posed) ? posed : transform().localToWorldMatrix();
}

void MeshRenderer::Prefetch() const {
  // Prefetching never faults, so even a null parent is harmless.
  __builtin_prefetch(transform().parent());
  if (const Animator* animator = attachment.animator.Get()) PrefetchWhole(animator->transform());
}

}  // namespace engine
