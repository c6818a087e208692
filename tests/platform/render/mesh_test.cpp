#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtx/string_cast.hpp>
#include <utility>

#include "platform/render/mesh.h"

namespace engine {
namespace {

// Culling keeps clockwise faces, so every triangle must turn clockwise seen from outside, and
// lighting needs normals of unit length pointing out; at every detail, since a copy may switch
// between them from one frame to the next. A half sphere fills the half of its bounds above its
// middle.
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
    const glm::vec3 lowest = geometry.turn == MeshTurn::HalfSphere ? MeshHalfExtents(mesh) * glm::vec3(-1, 0, -1)
                                                                  : -MeshHalfExtents(mesh);
    EXPECT_LE(glm::distance(low, lowest), 1e-5f) << glm::to_string(low);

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

// The box holds the three faces around one corner, and the vertex shader mirrors them onto the
// corner nearest the eye: each axis by the side the eye is on, swapping y and z first when an odd
// number of axes are mirrored. For every side, the mirrored triangles must still turn outwards,
// be lit by a last corner carrying their face's normal, and cover exactly the faces on that side.
TEST(Mesh, TheBoxMirroredTowardsAnyEyeShowsTheFacesOnItsSide) {
  const MeshGeometry box = BuildMeshGeometry(Mesh::Box);
  ASSERT_TRUE(box.flat);
  for (int octant = 0; octant < 8; ++octant) {
    const glm::vec3 side(octant & 1 ? -1 : 1, octant & 2 ? -1 : 1, octant & 4 ? -1 : 1);
    SCOPED_TRACE(glm::to_string(side));
    const bool odd = side.x * side.y * side.z < 0;
    const auto placed = [&](const MeshVertex& vertex) {
      const glm::vec3 corner = odd ? glm::vec3(vertex.position.x, vertex.position.z, vertex.position.y) : vertex.position;
      return std::pair{side * corner, side * glm::step(glm::vec3(0), corner)};
    };
    glm::vec3 covered(0);
    for (size_t i = 0; i < box.indices.size(); i += 3) {
      const auto [a, unusedA] = placed(box.vertices[box.indices[i]]);
      const auto [b, unusedB] = placed(box.vertices[box.indices[i + 1]]);
      const auto [c, normal] = placed(box.vertices[box.indices[i + 2]]);
      const glm::vec3 face = glm::cross(b - a, c - a);
      EXPECT_GT(glm::dot(face, normal), 0) << "triangle " << i / 3 << " turned over";
      // On the face whose normal it is lit by.
      EXPECT_NEAR(glm::dot(a, normal), 0.5f, 1e-5f);
      EXPECT_NEAR(glm::dot(b, normal), 0.5f, 1e-5f);
      EXPECT_NEAR(glm::dot(c, normal), 0.5f, 1e-5f);
      EXPECT_NEAR(glm::length(normal), 1, 1e-5f);
      covered += glm::abs(face) / 2.0f;
    }
    // Each face on the eye's side, 1 x 1, covered once by its two triangles.
    EXPECT_LE(glm::distance(covered, glm::vec3(1)), 1e-5f) << glm::to_string(covered);
  }
}

}  // namespace
}  // namespace engine
