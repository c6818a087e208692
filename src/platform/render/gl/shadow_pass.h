#pragma once

#include <vector>

#include "platform/render/frame_batches.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/quad_corners.h"
#include "platform/render/gl/stream_buffer.h"

namespace engine::gl {

// Soft dark discs on the ground, all in one instanced call, blended over what is drawn there.
class ShadowPass {
 public:
  ShadowPass();
  // Returns the number of draw calls made.
  int Draw(const SceneView& view, const std::vector<ShadowInstance>& shadows);

 private:
  Program program_;
  GLint viewProjection_;
  QuadCorners corners_;
  StreamBuffer instances_;
  VertexArray vertexArray_;
};

}  // namespace engine::gl
