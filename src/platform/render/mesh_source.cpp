#include "platform/render/mesh_source.h"

#include <algorithm>
#include <glm/common.hpp>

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

}  // namespace engine
