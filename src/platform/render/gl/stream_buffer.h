#pragma once

#include <cstddef>
#include <span>

#include "platform/render/gl/gl_handles.h"

namespace engine::gl {

// A vertex buffer refilled every frame. Its name never changes, so vertex arrays set up once
// keep pointing at it; its storage only grows, doubling, so steady frames reallocate nothing.
class StreamBuffer {
 public:
  GLuint id() const { return buffer_.id(); }

  template <class T>
  void Upload(std::span<const T> items) {
    Upload(items.data(), items.size_bytes());
  }
  void Upload(const void* data, std::size_t bytes);

 private:
  Buffer buffer_;
  std::size_t capacity_ = 0;
};

}  // namespace engine::gl
