#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/color_gradient.h"

namespace engine {

struct LineVertex {
  glm::vec3 position;
  glm::vec4 color;
};

// Appends the triangles of a ribbon `width` wide along the points, its flat side turned towards
// `eye`, coloured by the gradient at each point's share of the length. Fewer than two points, or
// a line of no length, add nothing.
void AppendLineRibbon(std::span<const glm::vec3> points, float width, const ColorGradient& gradient, glm::vec3 eye,
                      std::vector<LineVertex>& triangles);

}  // namespace engine
