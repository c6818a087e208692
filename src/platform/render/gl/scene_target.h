#pragma once

#include <glm/vec2.hpp>

#include "platform/render/gl/gl_handles.h"

namespace engine::gl {

// The offscreen colour and depth buffers the 3D scene is drawn into at the render scale, then
// stretched over the window.
class SceneTarget {
 public:
  // Binds the target for drawing, first resizing it to `size` pixels if needed.
  void Begin(glm::ivec2 size);
  // Copies the scene over the whole default framebuffer, filtered, and leaves that bound.
  void Blit(glm::ivec2 windowSize) const;

 private:
  Framebuffer framebuffer_;
  Texture color_;
  Renderbuffer depth_;
  glm::ivec2 size_{0};
};

}  // namespace engine::gl
