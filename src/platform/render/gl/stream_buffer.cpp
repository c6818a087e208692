#include "platform/render/gl/stream_buffer.h"

#include <algorithm>

namespace engine::gl {

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // Fresh storage of the same size lets the driver keep drawing from last frame's meanwhile.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::gl
