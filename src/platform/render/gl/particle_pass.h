#pragma once

#include <vector>

#include "platform/render/frame_batches.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/quad_corners.h"
#include "platform/render/gl/stream_buffer.h"

namespace engine::gl {

// Every particle as a soft round quad facing the camera, all in one instanced, blended draw.
class ParticlePass {
 public:
  ParticlePass();
  // Returns the number of draw calls made.
  int Draw(const SceneView& view, const std::vector<ParticleInstance>& particles);

 private:
  Program program_;
  GLint viewProjection_;
  GLint cameraRight_;
  GLint cameraUp_;
  QuadCorners corners_;
  StreamBuffer instances_;
  VertexArray vertexArray_;
};

}  // namespace engine::gl
