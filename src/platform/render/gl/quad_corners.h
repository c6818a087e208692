#pragma once

#include "platform/render/gl/gl_handles.h"

namespace engine::gl {

// Two triangles over the corners (-1, -1) to (1, 1), as a vec2 attribute at `location` of the
// vertex array bound now, for the camera-facing and ground quads that are drawn instanced.
class QuadCorners {
 public:
  QuadCorners();
  void Attach(GLuint location) const;

  static constexpr GLsizei kVertexCount = 6;

 private:
  Buffer buffer_;
};

}  // namespace engine::gl
