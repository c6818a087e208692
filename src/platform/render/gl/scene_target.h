#pragma once

#include <glm/vec2.hpp>

#include "platform/render/gl/gl_handles.h"

namespace engine::gl {

// Where the 3D scene is drawn: at full size straight into the window, which has a depth buffer
// of its own; at a lower render scale into offscreen colour and depth buffers, then stretched
// over the window. A software renderer finishes a buffer before it can be read, so the straight
// way also spares a wait in the middle of the frame besides the copy.
class SceneTarget {
 public:
  SceneTarget();

  // Binds the target for drawing a scene of `size` pixels into a window of `windowSize`,
  // first resizing the offscreen buffers if they are needed at another size.
  void Begin(glm::ivec2 size, glm::ivec2 windowSize);
  // Leaves the window bound with the scene over all of it, stretched and filtered if drawn
  // offscreen.
  void Blit(glm::ivec2 windowSize) const;

 private:
  Framebuffer framebuffer_;
  Texture color_;
  Renderbuffer depth_;
  glm::ivec2 size_{0};
  bool windowHasDepth_ = false;
  bool offscreen_ = false;  // this frame's scene
};

}  // namespace engine::gl
