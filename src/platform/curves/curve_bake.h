#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/curves/bezier_path.h"

namespace engine {

struct CurveSample {
  glm::vec3 point;
  glm::vec3 tangent;   // unit, the direction of increasing distance
  glm::vec3 normal;    // unit, cross(+Y, tangent); carried over from a neighbour where vertical
  glm::quat rotation;  // LookRotation(tangent, normal), same hemisphere as the previous sample's
};

struct BakedCurve {
  // Evenly spaced by arc length, length / (samples.size() - 1) apart; the first and last points
  // are exactly the first and last anchor. Empty for a path with no segment.
  std::vector<CurveSample> samples;
  float length = 0.0f;
};

// spacing is the largest gap between samples in world units. Throws std::invalid_argument for a
// non-positive spacing, a point count other than 3n + 1, non-finite points, or a segment needing
// more than 1e8 integration steps (about 1e7 samples).
BakedCurve BakeCurve(const BezierPath& path, float spacing);

}  // namespace engine
