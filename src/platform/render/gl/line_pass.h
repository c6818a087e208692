#pragma once

#include <vector>

#include "platform/render/frame_batches.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/stream_buffer.h"

namespace engine::gl {

// Every line's ribbon in one unlit, blended draw, seen from both sides.
class LinePass {
 public:
  LinePass();
  // Returns the number of draw calls made.
  int Draw(const SceneView& view, const std::vector<LineVertex>& triangles);

 private:
  Program program_;
  GLint viewProjection_;
  StreamBuffer vertices_;
  VertexArray vertexArray_;
};

}  // namespace engine::gl
