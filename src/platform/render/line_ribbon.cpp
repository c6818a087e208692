/*
 * Turns a polyline into a triangle list, six vertices per segment. One pass measures the length
 * and a second lays the corners. Neighbouring segments share the pair of corners at their common
 * point, so bends leave no gaps.
 */
#include "platform/render/line_ribbon.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Compared with a squared length, so it means a side of about 1e-6.
constexpr float kTiny = 1e-12f;

// Half the ribbon across at point i: perpendicular to the line there and to the view.
glm::vec3 Side(std::span<const glm::vec3> points, size_t i, glm::vec3 eye, glm::vec3 previous) {
  // An inner point's tangent spans both neighbours, an end point's just its one segment.
  const glm::vec3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
  const glm::vec3 side = glm::cross(tangent, eye - points[i]);
  // Seen end-on, or at a repeated point: keep the last good direction.
  return glm::dot(side, side) > kTiny ? glm::normalize(side) : previous;
}

}  // namespace

void AppendLineRibbon(std::span<const glm::vec3> points, float width, const ColorGradient& gradient, glm::vec3 eye,
                      std::vector<LineVertex>& triangles) {
  if (points.size() < 2) return;
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // All points coincide, and the share of the length below would divide by zero.
  if (length <= 0) return;

  const float halfWidth = width * 0.5f;
  glm::vec3 side = Side(points, 0, eye, glm::vec3(1, 0, 0));
  LineVertex left{points[0] - side * halfWidth, gradient.Evaluate(0)};
  LineVertex right{points[0] + side * halfWidth, left.color};
  float travelled = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    travelled += glm::distance(points[i - 1], points[i]);
    side = Side(points, i, eye, side);
    // Points at x = 0, 1 and 4 take times 0, 0.25 and 1.
    const glm::vec4 color = gradient.Evaluate(travelled / length);
    const LineVertex nextLeft{points[i] - side * halfWidth, color};
    const LineVertex nextRight{points[i] + side * halfWidth, color};
    triangles.insert(triangles.end(), {left, right, nextRight, left, nextRight, nextLeft});
    left = nextLeft;
    right = nextRight;
  }
}

}  // namespace engine
