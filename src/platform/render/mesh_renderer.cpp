#include "platform/render/mesh_renderer.h"

#include "platform/animation/animator.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace engine {

glm::mat4 MeshRenderer::modelMatrix() const {
  glm::mat4 posed;
  return PosedMatrix(transform(), attachment, posed) ? posed : transform().localToWorldMatrix();
}

void MeshRenderer::Prefetch() const {
  __builtin_prefetch(transform().parent());
  // The figure's whole transform: its kept world matrix lies past the first cache lines.
  if (const Animator* animator = attachment.animator.Get()) {
    const char* figure = reinterpret_cast<const char*>(&animator->transform());
    for (std::size_t at = 0; at < sizeof(Transform); at += 64) __builtin_prefetch(figure + at);
  }
}

void MeshRenderer::OnEnable() { world().system<Renderer>().meshes_.Add(*this); }

void MeshRenderer::OnDisable() { world().system<Renderer>().meshes_.Remove(*this); }

}  // namespace engine
