#include "platform/render/mesh.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {
namespace {

// Low-poly on purpose: an army is many parts, and software rendering pays per triangle.
struct Tessellation {
  int segments;      // around Y
  int sphereBands;   // pole to pole
  int capsuleBands;  // per half sphere
};
constexpr Tessellation kFine{12, 6, 3};
constexpr Tessellation kCoarse{8, 4, 2};

// A circle of a surface of revolution about Y; the normal is given in the (radial, y) plane.
struct Ring {
  float radius;
  float y;
  glm::vec2 normal;
};

void AddTriangle(MeshGeometry& mesh, int a, int b, int c) {
  mesh.indices.push_back(static_cast<std::uint16_t>(a));
  mesh.indices.push_back(static_cast<std::uint16_t>(b));
  mesh.indices.push_back(static_cast<std::uint16_t>(c));
}

// Rings from bottom to top, smoothly shaded across; a ring of radius 0 closes the surface. A pole,
// whose normal is the axis, is one corner that its whole fan shares, since every corner costs
// shading per copy; a cone's tip keeps a corner per side for the normals leaning round it.
void AddLathe(MeshGeometry& mesh, int segments, const std::vector<Ring>& rings) {
  const auto isPole = [](const Ring& ring) { return ring.radius == 0 && ring.normal.x == 0; };
  const auto corner = [&isPole](int start, const Ring& ring, int j) { return isPole(ring) ? start : start + j; };
  std::vector<int> starts;
  for (const Ring& ring : rings) {
    starts.push_back(static_cast<int>(mesh.vertices.size()));
    const int corners = isPole(ring) ? 1 : segments;
    for (int j = 0; j < corners; ++j) {
      const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
      const glm::vec3 around(std::cos(angle), 0, std::sin(angle));
      mesh.vertices.push_back({around * ring.radius + glm::vec3(0, ring.y, 0),
                               glm::normalize(around * ring.normal.x + glm::vec3(0, ring.normal.y, 0))});
    }
  }
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const int lower = starts[i];
    const int upper = starts[i + 1];
    for (int j = 0; j < segments; ++j) {
      const int next = (j + 1) % segments;
      if (rings[i + 1].radius == 0) {
        AddTriangle(mesh, lower + j, corner(upper, rings[i + 1], j), lower + next);
      } else if (rings[i].radius == 0) {
        AddTriangle(mesh, corner(lower, rings[i], j), upper + j, upper + next);
      } else {
        AddTriangle(mesh, lower + j, upper + j, upper + next);
        AddTriangle(mesh, lower + j, upper + next, lower + next);
      }
    }
  }
}

// A flat disc facing up (+Y) or down.
void AddCap(MeshGeometry& mesh, int segments, float radius, float y, bool up) {
  const glm::vec3 normal(0, up ? 1 : -1, 0);
  const int centre = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({glm::vec3(0, y, 0), normal});
  for (int j = 0; j < segments; ++j) {
    const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
    mesh.vertices.push_back({glm::vec3(std::cos(angle) * radius, y, std::sin(angle) * radius), normal});
  }
  for (int j = 0; j < segments; ++j) {
    const int a = centre + 1 + j;
    const int b = centre + 1 + (j + 1) % segments;
    if (up) {
      AddTriangle(mesh, centre, b, a);
    } else {
      AddTriangle(mesh, centre, a, b);
    }
  }
}

// A rectangle around `centre` spanning +-u and +-v, facing cross(u, v).
void AddFace(MeshGeometry& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
  const glm::vec3 normal = glm::normalize(glm::cross(u, v));
  const int first = static_cast<int>(mesh.vertices.size());
  for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    mesh.vertices.push_back({centre + u * corner.x + v * corner.y, normal});
  }
  AddTriangle(mesh, first, first + 1, first + 2);
  AddTriangle(mesh, first, first + 2, first + 3);
}

// Rings of a half sphere from `fromDegrees` to `toDegrees` of latitude around a centre height.
void AddSphereRings(std::vector<Ring>& rings, float radius, float centreY, int bands, float fromDegrees,
                    float toDegrees) {
  for (int i = 0; i <= bands; ++i) {
    const float latitude = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / bands);
    glm::vec2 normal(std::cos(latitude), std::sin(latitude));
    // Exactly a pole at the poles, where the lathe closes the surface.
    if (std::abs(normal.y) > 0.9999f) normal = glm::vec2(0, normal.y > 0 ? 1 : -1);
    rings.push_back({radius * normal.x, centreY + radius * normal.y, normal});
  }
}

// The three faces around the corner (+, +, +), in seven corners: a convex box never shows more
// than the three faces around its corner nearest the eye, so the vertex shader mirrors these onto
// that corner per copy (see BoxFacesTowards) and a box costs six triangles instead of twelve.
// Each triangle is lit flat by its last corner: a face's far corner, which is its own.
MeshGeometry Box() {
  // The corner, then the ring of its neighbours, each a flip of one sign from the last.
  constexpr glm::vec3 kCorners[] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}};
  MeshGeometry mesh;
  mesh.flat = true;
  mesh.turn = MeshTurn::MirroredBox;
  for (const glm::vec3 signs : kCorners) mesh.vertices.push_back({signs * 0.5f, glm::normalize(signs)});
  // Ring corners 2, 4 and 6 are the faces' own, across from the corner: +Z, +X and +Y.
  for (int own = 2; own <= 6; own += 2) {
    const glm::vec3 signs = kCorners[own];
    mesh.vertices[own].normal = glm::vec3(signs.x > 0, signs.y > 0, signs.z > 0);
    const int before = own - 1;
    const int after = own % 6 + 1;
    AddTriangle(mesh, 0, before, own);
    AddTriangle(mesh, after, 0, own);
  }
  return mesh;
}

// The outward direction at a longitude round from +X towards +Z and a latitude up from the equator.
glm::vec3 SphereDirection(float longitude, float latitude) {
  return {std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude)};
}

// A sphere shows the eye no more than the half around its point nearest the eye, so a small one
// is that half alone, turned per copy to face the eye (see the mesh pass's vertex shader): its
// rim of eight then lies on the outline, and the few pixels inside are shaded from a ring of four
// halfway to the pole. Sixteen triangles where the whole sphere has 24 facing the eye and 24 more
// turned away.
MeshGeometry FacingHalfSphere() {
  constexpr int kRim = 8;
  constexpr int kRing = kRim / 2;
  MeshGeometry mesh;
  mesh.turn = MeshTurn::HalfSphere;
  const auto add = [&mesh](float longitude, float latitude) {
    const glm::vec3 normal = SphereDirection(longitude, latitude);
    mesh.vertices.push_back({normal * 0.5f, normal});
  };
  for (int j = 0; j < kRim; ++j) add(glm::two_pi<float>() * static_cast<float>(j) / kRim, 0);
  for (int k = 0; k < kRing; ++k) add(glm::two_pi<float>() * static_cast<float>(k) / kRing, glm::quarter_pi<float>());
  mesh.vertices.push_back({glm::vec3(0, 0.5f, 0), glm::vec3(0, 1, 0)});
  const int pole = kRim + kRing;
  const auto rim = [](int j) { return (j + kRim) % kRim; };
  const auto ring = [](int k) { return kRim + k % kRing; };
  // Ring corner k stands above rim corner 2k; all turn clockwise seen from outside, as the lathe's.
  for (int k = 0; k < kRing; ++k) {
    AddTriangle(mesh, rim(2 * k - 1), ring(k), rim(2 * k));
    AddTriangle(mesh, rim(2 * k), ring(k), rim(2 * k + 1));
    AddTriangle(mesh, rim(2 * k + 1), ring(k), ring(k + 1));
    AddTriangle(mesh, ring(k), pole, ring(k + 1));
  }
  return mesh;
}

// Joins two rings of corners listed by angle, the lower first, turned as the lathe's; a ring of
// one corner is a pole, and a closed ring lists its first corner again at the end.
void JoinRings(MeshGeometry& mesh, const std::vector<int>& lower, const std::vector<int>& upper) {
  if (upper.size() == 1) {
    for (size_t j = 0; j + 1 < lower.size(); ++j) AddTriangle(mesh, lower[j], upper[0], lower[j + 1]);
  } else if (lower.size() == 1) {
    for (size_t j = 0; j + 1 < upper.size(); ++j) AddTriangle(mesh, lower[0], upper[j], upper[j + 1]);
  } else {
    for (size_t j = 0; j + 1 < lower.size(); ++j) {
      AddTriangle(mesh, lower[j], upper[j], upper[j + 1]);
      AddTriangle(mesh, lower[j], upper[j + 1], lower[j + 1]);
    }
  }
}

// A small capsule seen from above its middle shows no more than its upper end and the half of
// the rest towards the eye, so it is that alone, swung about its axis per copy towards the eye
// and turned upside down for an eye below (see the mesh pass's vertex shader): the sides of the
// half then lie on the outline. Eight sides as the coarse capsule, 44 triangles instead of 64,
// all those left out turned away from the eye.
MeshGeometry FacingHalfCapsule() {
  constexpr int kSides = 8;
  MeshGeometry mesh;
  mesh.turn = MeshTurn::HalfCapsule;
  // Corners `from` to `to` sides round from +X at a latitude of the end around centreY.
  const auto ring = [&mesh](int from, int to, float latitude, float centreY) {
    std::vector<int> corners;
    for (int j = from; j <= to; ++j) {
      const glm::vec3 normal = SphereDirection(glm::two_pi<float>() * static_cast<float>(j) / kSides, latitude);
      corners.push_back(static_cast<int>(mesh.vertices.size()));
      mesh.vertices.push_back({normal * 0.5f + glm::vec3(0, centreY, 0), normal});
    }
    return corners;
  };
  const float half = glm::half_pi<float>();
  const float quarter = glm::quarter_pi<float>();
  // The lower half towards +X, from a quarter turn one way round to a quarter turn the other.
  const std::vector<int> lowerPole = ring(0, 0, -half, -0.5f);
  const std::vector<int> lowerRing = ring(-kSides / 4, kSides / 4, -quarter, -0.5f);
  const std::vector<int> lowerEquator = ring(-kSides / 4, kSides / 4, 0, -0.5f);
  // The upper end whole.
  std::vector<int> upperEquator = ring(0, kSides - 1, 0, 0.5f);
  std::vector<int> upperRing = ring(0, kSides - 1, quarter, 0.5f);
  const std::vector<int> upperPole = ring(0, 0, half, 0.5f);
  std::vector<int> upperEquatorAhead;
  for (int j = -kSides / 4; j <= kSides / 4; ++j) upperEquatorAhead.push_back(upperEquator[(j + kSides) % kSides]);
  upperEquator.push_back(upperEquator.front());
  upperRing.push_back(upperRing.front());

  JoinRings(mesh, lowerPole, lowerRing);
  JoinRings(mesh, lowerRing, lowerEquator);
  JoinRings(mesh, lowerEquator, upperEquatorAhead);
  JoinRings(mesh, upperEquator, upperRing);
  JoinRings(mesh, upperRing, upperPole);
  return mesh;
}

MeshGeometry Sphere(const Tessellation& t) {
  std::vector<Ring> rings;
  AddSphereRings(rings, 0.5f, 0, t.sphereBands, -90, 90);
  MeshGeometry mesh;
  AddLathe(mesh, t.segments, rings);
  return mesh;
}

MeshGeometry Capsule(const Tessellation& t) {
  std::vector<Ring> rings;
  AddSphereRings(rings, 0.5f, -0.5f, t.capsuleBands, -90, 0);
  AddSphereRings(rings, 0.5f, 0.5f, t.capsuleBands, 0, 90);
  MeshGeometry mesh;
  AddLathe(mesh, t.segments, rings);
  return mesh;
}

MeshGeometry Cylinder(const Tessellation& t) {
  MeshGeometry mesh;
  AddLathe(mesh, t.segments, {{0.5f, -1, {1, 0}}, {0.5f, 1, {1, 0}}});
  AddCap(mesh, t.segments, 0.5f, 1, true);
  AddCap(mesh, t.segments, 0.5f, -1, false);
  return mesh;
}

MeshGeometry Cone(const Tessellation& t) {
  // The side leans in by half its height, so its normal tilts up by the same slope.
  const glm::vec2 side = glm::normalize(glm::vec2(1, 0.5f));
  MeshGeometry mesh;
  AddLathe(mesh, t.segments, {{0.5f, -0.5f, side}, {0, 0.5f, side}});
  AddCap(mesh, t.segments, 0.5f, -0.5f, false);
  return mesh;
}

MeshGeometry Plane() {
  MeshGeometry mesh;
  AddFace(mesh, glm::vec3(0), glm::vec3(5, 0, 0), glm::vec3(0, 0, -5));
  return mesh;
}

MeshGeometry Quad() {
  MeshGeometry mesh;
  AddFace(mesh, glm::vec3(0), glm::vec3(0, 0.5f, 0), glm::vec3(0.5f, 0, 0));
  return mesh;
}

}  // namespace

MeshGeometry BuildMeshGeometry(Mesh mesh, MeshDetail detail) {
  const Tessellation& t = detail == MeshDetail::Coarse ? kCoarse : kFine;
  switch (mesh) {
    case Mesh::Box: return Box();
    case Mesh::Sphere: return detail == MeshDetail::Coarse ? FacingHalfSphere() : Sphere(t);
    case Mesh::Capsule: return detail == MeshDetail::Coarse ? FacingHalfCapsule() : Capsule(t);
    case Mesh::Cylinder: return Cylinder(t);
    case Mesh::Cone: return Cone(t);
    case Mesh::Plane: return Plane();
    case Mesh::Quad: return Quad();
  }
  return {};
}

bool HasCoarseDetail(Mesh mesh) {
  return mesh == Mesh::Sphere || mesh == Mesh::Capsule || mesh == Mesh::Cylinder || mesh == Mesh::Cone;
}

glm::vec3 MeshHalfExtents(Mesh mesh) {
  switch (mesh) {
    case Mesh::Box:
    case Mesh::Sphere:
    case Mesh::Cone: return glm::vec3(0.5f);
    case Mesh::Capsule:
    case Mesh::Cylinder: return glm::vec3(0.5f, 1, 0.5f);
    case Mesh::Plane: return glm::vec3(5, 0, 5);
    case Mesh::Quad: return glm::vec3(0.5f, 0.5f, 0);
  }
  return glm::vec3(0);
}

}  // namespace engine
