#include "platform/render/mesh_source.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace engine {
namespace {

// The disc reaches a little past the footprint, where its soft edge has faded.
constexpr float kShadowSpread = 1.25f;

}  // namespace

void MeshBatchWriter::AddShadow(Mesh mesh, const glm::mat4& model) {
  const float height = model[3].y;
  const float opacity = shadowOpacity_ * std::clamp(1 - height / shadowFadeHeight_, 0.0f, 1.0f);
  if (opacity <= 0) return;
  // Half the world-space bounding box across x and z.
  const glm::vec3 half = MeshHalfExtents(mesh);
  const glm::vec3 extent = glm::abs(glm::vec3(model[0])) * half.x + glm::abs(glm::vec3(model[1])) * half.y +
                           glm::abs(glm::vec3(model[2])) * half.z;
  batches_.shadows.push_back({glm::vec4(model[3].x, model[3].z, std::max(extent.x, extent.z) * kShadowSpread, opacity)});
}

void MeshSource::OnEnable() { world().system<Renderer>().meshes_.Add(*this); }

void MeshSource::OnDisable() { world().system<Renderer>().meshes_.Remove(*this); }

void MeshSource::PrefetchWhole(const Transform& transform) {
  const char* at = reinterpret_cast<const char*>(&transform);
  for (std::size_t offset = 0; offset < sizeof(Transform); offset += 64) __builtin_prefetch(at + offset);
}

}  // namespace engine
