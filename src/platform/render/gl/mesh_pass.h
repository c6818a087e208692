#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/frame_batches.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/stream_buffer.h"
#include "platform/render/light.h"

namespace engine::gl {

// The built-in meshes, uploaded once at each detail as batches of several copies of the shape;
// each shape and detail is drawn with an instanced call of whole batches and one of the copies
// left over, each copy at the detail its size on screen needs. The vertex shader reads the
// copies' placements and colours from a buffer texture.
class MeshPass {
 public:
  MeshPass();

  // `sceneSize` in pixels of the buffer drawn into. Returns the number of draw calls made.
  int Draw(const SceneView& view, glm::ivec2 sceneSize, const Light& light,
           const std::array<std::vector<MeshInstance>, kMeshCount>& instances);

 private:
  struct GpuMesh {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;  // of one copy
    int copiesPerBatch = 1;  // copies of the shape, one after another, in the buffers
    MeshTurn turn = MeshTurn::None;
  };
  // Where one shape and detail's copies lie in ordered_.
  struct Group {
    int first = 0;
    int count = 0;
  };

  // The shaders for each MeshTurn: round shapes smooth, the box flat.
  struct Shading {
    explicit Shading(MeshTurn turn);
    Program program;
    GLint viewProjection;
    GLint eye;
    GLint toLight;
    GLint lightColor;
    GLint ambient;
    GLint firstCopy;
    GLint copiesPerBatch;
  };

  // The texture unit the vertex shader reads the copies from.
  static constexpr int kCopiesUnit = 1;

  int DrawGroup(const Shading& shading, const GpuMesh& mesh, Group group);

  std::array<Shading, kMeshTurnCount> shadings_;
  std::array<std::array<GpuMesh, kMeshDetailCount>, kMeshCount> meshes_;
  // This frame's copies sorted by shape and detail; only grows, so steady frames allocate nothing.
  std::vector<MeshInstance> ordered_;
  std::array<std::array<Group, kMeshDetailCount>, kMeshCount> groups_{};
  StreamBuffer copies_;
  Texture copiesTexture_;  // copies_ seen by the vertex shader
};

}  // namespace engine::gl
