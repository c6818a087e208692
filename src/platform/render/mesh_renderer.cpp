#include "platform/render/mesh_renderer.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace engine {

void MeshRenderer::OnEnable() { world().system<Renderer>().meshes_.Add(*this); }

void MeshRenderer::OnDisable() { world().system<Renderer>().meshes_.Remove(*this); }

}  // namespace engine
