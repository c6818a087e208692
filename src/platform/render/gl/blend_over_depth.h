#pragma once

#include <epoxy/gl.h>

namespace engine::gl {

// For the scene's see-through passes (shadows, lines, particles): tested against the depth the
// meshes left, alpha-blended, and leaving that depth unchanged. Restores depth writes when done.
class BlendOverDepth {
 public:
  BlendOverDepth() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  BlendOverDepth(const BlendOverDepth&) = delete;
  BlendOverDepth& operator=(const BlendOverDepth&) = delete;
  ~BlendOverDepth() { glDepthMask(GL_TRUE); }
};

}  // namespace engine::gl
