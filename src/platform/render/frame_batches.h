#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/line_ribbon.h"
#include "platform/render/mesh.h"

namespace engine {

// Laid out as the GPU reads them, one per drawn copy.
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 color;
};
struct ShadowInstance {
  glm::vec4 placement;  // ground x, ground z, radius, opacity
};
struct ParticleInstance {
  glm::vec3 position;
  float size;
  glm::vec4 color;
};

// Where the scene is seen from this frame.
struct SceneView {
  glm::mat4 viewProjection;
  glm::vec3 eye;
  glm::vec3 right;  // the camera's axes in world space, for camera-facing quads
  glm::vec3 up;
};

// What one frame draws, gathered from the components. Cleared, never freed, between frames, so
// steady frames allocate nothing.
struct FrameBatches {
  std::array<std::vector<MeshInstance>, kMeshCount> meshes;
  std::vector<ShadowInstance> shadows;
  std::vector<LineVertex> lines;  // triangles
  std::vector<ParticleInstance> particles;

  void Clear() {
    for (auto& instances : meshes) instances.clear();
    shadows.clear();
    lines.clear();
    particles.clear();
  }
};

}  // namespace engine
