#pragma once

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/curves/bezier_path.h"
#include "platform/curves/curve_bake.h"

namespace engine {

// What a distance past either end of a path means.
enum class EndOfPath {
  Loop,     // wraps into [0, length), negative distances too
  Reverse,  // ping-pongs: 1.5 * length is 0.5 * length
  Stop,     // clamps to [0, length]
};

// A BezierPath baked into samples evenly spaced by arc length, for O(1), allocation-free
// look-ups by travelled distance (world units from the first anchor).
class CurvePath {
 public:
  // Empty: IsEmpty() is true, Length() is 0 and look-ups answer the origin, +Z and +X.
  CurvePath();
  // spacing is the largest gap between samples in world units; memory is 52 bytes per sample.
  // Throws as BakeCurve does. A path with no segment gives an empty CurvePath.
  explicit CurvePath(const BezierPath& path, float spacing = 0.1f);

  bool IsEmpty() const { return empty_; }
  float Length() const { return length_; }

  // The distance on the path, in [0, Length()], that distance stands for.
  float WrapDistance(float distance, EndOfPath end) const;

  glm::vec3 PointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  // Unit tangent in the direction of increasing distance, also while Reverse runs back.
  glm::vec3 DirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  // Unit sideways vector in the ground plane, cross(+Y, direction): +X for a +Z tangent.
  glm::vec3 NormalAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  // Local +Z along the path, local +Y along the normal: LookRotation(tangent, normal) baked per
  // sample and normalised-lerped between samples, so between samples it can differ from
  // LookRotation(DirectionAtDistance, NormalAtDistance) by ~1e-5 rad at the default spacing.
  glm::quat RotationAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  // PointAtDistance and RotationAtDistance together, the distance looked up once.
  struct Pose {
    glm::vec3 point;
    glm::quat rotation;
  };
  Pose PoseAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;

  // Exactly the first and last anchor.
  glm::vec3 StartPoint() const { return samples_.front().point; }
  glm::vec3 EndPoint() const { return samples_.back().point; }

  // The same path moved by `offset`: a stage template's curves placed where its copy stands.
  CurvePath Translated(glm::vec3 offset) const;

  // Distance along the path of the sample nearest to point; a linear scan, not for per-frame use.
  float ClosestDistanceTo(glm::vec3 point) const;

 private:
  struct Location {
    std::size_t index;  // samples_[index] and samples_[index + 1] bracket the distance
    float fraction;
  };

  Location Locate(float distance, EndOfPath end) const;
  glm::vec3 PointAt(Location at) const;
  glm::quat RotationAt(Location at) const;

  // Never fewer than two samples, even when empty, so look-ups need no emptiness branch.
  std::vector<CurveSample> samples_;
  float length_ = 0.0f;
  float samplesPerUnit_ = 0.0f;
  bool empty_ = true;
};

}  // namespace engine
