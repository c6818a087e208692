#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtx/string_cast.hpp>

#include "platform/render/mesh.h"

namespace engine {
namespace {

// Culling keeps clockwise faces, so every triangle must turn clockwise seen from outside, and
// lighting needs normals of unit length pointing out; at every detail, since a copy may switch
// between them from one frame to the next.
TEST(Mesh, EveryShapeIsClosedOutwardsAndFillsItsBoundsAtEveryDetail) {
  for (int shape = 0; shape < kMeshCount * kMeshDetailCount; ++shape) {
    const Mesh mesh = static_cast<Mesh>(shape / kMeshDetailCount);
    const auto detail = static_cast<MeshDetail>(shape % kMeshDetailCount);
    SCOPED_TRACE(testing::Message() << "mesh " << shape / kMeshDetailCount << " detail " << shape % kMeshDetailCount);
    const MeshGeometry geometry = BuildMeshGeometry(mesh, detail);
    ASSERT_FALSE(geometry.indices.empty());
    ASSERT_EQ(geometry.indices.size() % 3, 0u);

    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const MeshVertex& vertex : geometry.vertices) {
      EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-5f);
      // Every shape is convex around its centre, so an outward normal never faces it.
      EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-5f) << glm::to_string(vertex.position);
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    EXPECT_LE(glm::distance(high, MeshHalfExtents(mesh)), 1e-5f) << glm::to_string(high);
    EXPECT_LE(glm::distance(low, -MeshHalfExtents(mesh)), 1e-5f) << glm::to_string(low);

    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
      ASSERT_LT(std::max({geometry.indices[i], geometry.indices[i + 1], geometry.indices[i + 2]}),
                geometry.vertices.size());
      const MeshVertex& a = geometry.vertices[geometry.indices[i]];
      const MeshVertex& b = geometry.vertices[geometry.indices[i + 1]];
      const MeshVertex& c = geometry.vertices[geometry.indices[i + 2]];
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      EXPECT_GT(glm::length(face), 0) << "triangle " << i / 3 << " is degenerate";
      EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3 << " faces inwards";
    }
  }
}

TEST(Mesh, CoarseRoundShapesHaveFewerTrianglesAndTheRestAreAlike) {
  for (int kind = 0; kind < kMeshCount; ++kind) {
    const Mesh mesh = static_cast<Mesh>(kind);
    SCOPED_TRACE(testing::Message() << "mesh " << kind);
    const size_t fine = BuildMeshGeometry(mesh, MeshDetail::Fine).indices.size();
    const size_t coarse = BuildMeshGeometry(mesh, MeshDetail::Coarse).indices.size();
    if (HasCoarseDetail(mesh)) {
      EXPECT_LE(coarse * 3, fine * 2);
    } else {
      EXPECT_EQ(coarse, fine);
    }
  }
}

}  // namespace
}  // namespace engine
