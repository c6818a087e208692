#include "platform/render/mesh_renderer.h"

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
}

void MeshRenderer::OnEnable() { world().system<Renderer>().meshes_.Add(*this); }

void MeshRenderer::OnDisable() { world().system<Renderer>().meshes_.Remove(*this); }

}  // namespace engine
