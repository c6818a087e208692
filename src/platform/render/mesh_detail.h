#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/mesh.h"

namespace engine {

// Picks each copy's detail from how wide it shows in the scene's pixels this frame: coarse
// below kCoarseBelowPixels across, where eight sides stray from a circle by under a pixel.
class MeshDetailChooser {
 public:
  static constexpr float kCoarseBelowPixels = 24;

  // `sceneHeight` in pixels of the buffer the scene is drawn into.
  MeshDetailChooser(const glm::mat4& viewProjection, int sceneHeight);

  MeshDetail For(Mesh mesh, const glm::mat4& model) const;

 private:
  glm::vec4 depthRow_;   // gives clip w, the distance along the view, of a world point
  float pixelsPerUnit_;  // across the screen, for a length at w = 1
};

}  // namespace engine
