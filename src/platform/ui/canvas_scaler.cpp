/*
 * Blends the width and height ratios into one canvas scale.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(glm::vec2 screenPixels) const {
  // Keeps zero and negative sizes out of the divisions and logarithms; a 0 by 0 window gets scale
  // 1.
  if (screenPixels.x <= 0 || screenPixels.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
    return 1;
  }
  const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
  const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

}  // namespace engine
