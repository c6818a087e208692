#pragma once

#include <glm/vec2.hpp>

namespace engine {

// "Scale with screen size", blending between matching the reference width and height:
//
//   scale = 2 ^ lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match)
//
// with match 0 following the width only, 1 the height only. The blend is done in log space
// so that a screen twice as wide and half as tall keeps a scale of 1 at match 0.5. The scale
// is window pixels per canvas unit; the canvas is screen / scale canvas units large.
struct CanvasScaler {
  glm::vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;

  float ScaleFactor(glm::vec2 screenPixels) const;
};

}  // namespace engine
