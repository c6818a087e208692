#pragma once

#include <glm/vec4.hpp>
#include <vector>

namespace engine {

// A colour at a time along something (0 at its start, 1 at its end), rgba 0..1.
struct GradientKey {
  float time;
  glm::vec4 color;
};

// Colours blended linearly between keys and held past the first and last key. Without keys it is
// plain white.
class ColorGradient {
 public:
  ColorGradient() = default;
  // Keys in any order; two at the same time make a sharp step.
  explicit ColorGradient(std::vector<GradientKey> keys);
  static ColorGradient Solid(glm::vec4 color) { return ColorGradient({{0, color}}); }

  glm::vec4 Evaluate(float time) const;
  const std::vector<GradientKey>& keys() const { return keys_; }

 private:
  std::vector<GradientKey> keys_;
};

}  // namespace engine
