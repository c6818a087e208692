/*
 * Keeps one quad's corners in a static buffer and hooks them up to the bound vertex array.
 */
#include "platform/render/gl/quad_corners.h"

namespace engine::gl {

QuadCorners::QuadCorners() {
  const float corners[kVertexCount * 2] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
}

void QuadCorners::Attach(GLuint location) const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glEnableVertexAttribArray(location);
  // A stride of 0 means the pairs are tightly packed.
  glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace engine::gl
