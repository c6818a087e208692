#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// The built-in shapes, each centred on its object's origin (sizes in world units at scale 1):
// Box 1 x 1 x 1; Sphere diameter 1; Capsule and Cylinder 1 across and 2 tall along Y; Cone 1
// across its base at y = -0.5 with its tip at y = 0.5; Plane 10 x 10 in XZ facing +Y; Quad 1 x 1
// in XY facing -Z (towards a camera that looks along +Z). Each is made once per renderer and
// shared by every MeshRenderer that names it.
enum class Mesh : std::uint8_t { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };
inline constexpr int kMeshCount = 7;

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// How the vertex shader places a shape's corners per copy, for a shape that holds only what
// can face an eye: the box's three faces around a corner mirrored onto its corner nearest the
// eye; the half of a sphere around +Y turned with +Y towards the eye; the half of a capsule
// towards +X (and its upper end whole) swung about Y towards the eye, upside down for an eye
// below its middle.
enum class MeshTurn : std::uint8_t { None, MirroredBox, HalfSphere, HalfCapsule };
inline constexpr int kMeshTurnCount = 4;

// Triangles listed so that cross(b - a, c - a) points out of the shape: clockwise when seen
// from outside in this left-handed world.
struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
  // Flat: each triangle takes the normal of its last corner, so faces can share corners.
  bool flat = false;
  MeshTurn turn = MeshTurn::None;
};

// How finely a round shape is divided. Coarse is for copies a few dozen pixels across, where
// twelve sides cannot be told from eight and every triangle costs a software renderer alike.
enum class MeshDetail : std::uint8_t { Fine, Coarse };
inline constexpr int kMeshDetailCount = 2;

MeshGeometry BuildMeshGeometry(Mesh mesh, MeshDetail detail = MeshDetail::Fine);
// Whether the coarse geometry differs from the fine one: only round shapes have fewer sides.
bool HasCoarseDetail(Mesh mesh);

// Half the size of the shape's bounding box.
glm::vec3 MeshHalfExtents(Mesh mesh);

}  // namespace engine
