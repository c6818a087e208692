/*
 * Builds a chain of cubic segments from anchor points and evaluates position and derivative on it.
 * FromAnchors lays the points out so that neighbouring segments share an anchor. Both evaluators
 * rely on that layout and read four points from index 3 * segment without a bounds check, so
 * callers keep segment below SegmentCount().
 */
#include "platform/curves/bezier_path.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

glm::vec3 DirectionOrZero(glm::vec3 v) {
  // Coincident points give zero instead of NaN, which puts the control on its anchor.
  const float length = glm::length(v);
  return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace

BezierPath BezierPath::FromAnchors(std::span<const glm::vec3> anchors) {
  BezierPath path;
  if (anchors.size() < 2) return path;
  const std::size_t last = anchors.size() - 1;
  // End anchors have one neighbour, so their controls aim straight at it.
  const auto through = [&](std::size_t i) {
    return DirectionOrZero(anchors[i < last ? i + 1 : i] - anchors[i > 0 ? i - 1 : i]);
  };

  path.points.reserve(3 * last + 1);
  for (std::size_t i = 0; i < last; ++i) {
    const float third = glm::distance(anchors[i], anchors[i + 1]) / 3.0f;
    path.points.push_back(anchors[i]);
    path.points.push_back(anchors[i] + through(i) * third);
    path.points.push_back(anchors[i + 1] - through(i + 1) * third);
  }
  path.points.push_back(anchors[last]);
  return path;
}

std::size_t BezierPath::SegmentCount() const {
  // The size test comes first because size() - 1 would wrap on an empty vector; 7 points give 6 /
  // 3 = 2 segments.
  return points.size() < 4 ? 0 : (points.size() - 1) / 3;
}

glm::vec3 BezierPath::SegmentPoint(std::size_t segment, float t) const {
  const glm::vec3* p = &points[3 * segment];
  const float u = 1.0f - t;
  return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3];
}

glm::vec3 BezierPath::SegmentDerivative(std::size_t segment, float t) const {
  const glm::vec3* p = &points[3 * segment];
  const float u = 1.0f - t;
  return 3.0f * u * u * (p[1] - p[0]) + 6.0f * u * t * (p[2] - p[1]) + 3.0f * t * t * (p[3] - p[2]);
}

}  // namespace engine
