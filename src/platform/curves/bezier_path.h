#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine {

// Authored curve made of cubic Bezier segments that join at anchors.
struct BezierPath {
  // [anchor0, control0b, control1a, anchor1, control1b, control2a, anchor2, ...]:
  // 3n + 1 points for n segments; segment i runs over points[3i .. 3i + 3].
  std::vector<glm::vec3> points;

  // Smooth path through the anchors: each anchor's controls lie on the line through its two
  // neighbours (so joins have no kink), a third of the way to the adjacent anchor. Fewer than
  // two anchors give an empty path.
  static BezierPath FromAnchors(std::span<const glm::vec3> anchors);

  // Whole segments held in points.
  std::size_t SegmentCount() const;

  // t in [0, 1] across one segment; exactly its anchors at 0 and 1.
  glm::vec3 SegmentPoint(std::size_t segment, float t) const;
  // d/dt of SegmentPoint; not unit length, and zero where a control sits on its anchor.
  glm::vec3 SegmentDerivative(std::size_t segment, float t) const;
};

}  // namespace engine
