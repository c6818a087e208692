#include "platform/render/mesh_detail.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

MeshDetailChooser::MeshDetailChooser(const glm::mat4& viewProjection, int sceneHeight)
    : depthRow_(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]),
      // The view is a rotation, so the projection's vertical scale is the length of clip y's row.
      pixelsPerUnit_(glm::length(glm::vec3(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1])) *
                     static_cast<float>(sceneHeight) / 2) {}

MeshDetail MeshDetailChooser::For(Mesh mesh, const glm::mat4& model) const {
  if (!HasCoarseDetail(mesh)) return MeshDetail::Fine;
  const float w = glm::dot(depthRow_, model[3]);
  // At or behind the eye a copy may still reach into view, close and large.
  if (w <= 0) return MeshDetail::Fine;
  const glm::vec3 half = MeshHalfExtents(mesh);
  const float radius = std::max({glm::length(glm::vec3(model[0])) * half.x, glm::length(glm::vec3(model[1])) * half.y,
                                 glm::length(glm::vec3(model[2])) * half.z});
  return 2 * radius * pixelsPerUnit_ < kCoarseBelowPixels * w ? MeshDetail::Coarse : MeshDetail::Fine;
}

}  // namespace engine
