#pragma once

#include <array>
#include <vector>

#include "platform/render/frame_batches.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/stream_buffer.h"
#include "platform/render/light.h"

namespace engine::gl {

// The built-in meshes, uploaded once, each drawn with one instanced call for all its copies.
class MeshPass {
 public:
  MeshPass();

  // Returns the number of draw calls made.
  int Draw(const SceneView& view, const Light& light,
           const std::array<std::vector<MeshInstance>, kMeshCount>& instances);

 private:
  struct GpuMesh {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    StreamBuffer instances;
    GLsizei indexCount = 0;
  };

  Program program_;
  GLint viewProjection_;
  GLint toLight_;
  GLint lightColor_;
  GLint ambient_;
  std::array<GpuMesh, kMeshCount> meshes_;
};

}  // namespace engine::gl
