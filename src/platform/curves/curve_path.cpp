/*
 * Turns a travelled distance into a point, direction, normal or rotation by blending two
 * neighbouring baked samples. These look-ups go through Locate, which folds the distance onto the
 * path with WrapDistance and then scales it to a sample index and a fraction. They depend on
 * samples_, length_ and samplesPerUnit_ agreeing, so the constructor that bakes a path sets all
 * three together.
 */
#include "platform/curves/curve_path.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/math/rotation.h"
#include "platform/math/scalar.h"

namespace engine {
namespace {

constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);

// Between two unit vectors; near a cusp they cancel, so take the nearer one.
glm::vec3 BlendUnit(glm::vec3 a, glm::vec3 b, float fraction) {
  const glm::vec3 blended = a + (b - a) * fraction;
  const float lengthSquared = glm::dot(blended, blended);
  if (lengthSquared < 1e-12f) return fraction < 0.5f ? a : b;
  return blended * (1.0f / std::sqrt(lengthSquared));
}

}  // namespace

// Two identical samples make index 0 and index 1 readable, and any blend of them is the same pose.
CurvePath::CurvePath()
    : samples_(2, CurveSample{glm::vec3(0.0f), kForward, kRight, LookRotation(kForward, kRight)}) {}

CurvePath::CurvePath(const BezierPath& path, float spacing) : CurvePath() {
  BakedCurve baked = BakeCurve(path, spacing);
  // The delegated constructor has already set up the valid empty state, so returning here is
  // enough.
  if (baked.samples.empty()) return;
  samples_ = std::move(baked.samples);
  length_ = baked.length;
  const auto intervals = static_cast<double>(samples_.size() - 1);
  // Taken from the real interval count, not 1 / spacing, because baking rounds the count up:
  // length 1.05 at spacing 0.1 gives 11 intervals, about 10.48 per unit.
  samplesPerUnit_ = length_ > 0.0f ? static_cast<float>(intervals / length_) : 0.0f;
  empty_ = false;
}

CurvePath CurvePath::Translated(glm::vec3 offset) const {
  CurvePath moved(*this);
  // Moving a path leaves its tangents, normals, rotations and arc lengths unchanged, so nothing is
  // baked again.
  for (CurveSample& sample : moved.samples_) sample.point += offset;
  return moved;
}

float CurvePath::WrapDistance(float distance, EndOfPath end) const {
  if (!(length_ > 0.0f)) return 0.0f;
  switch (end) {
    case EndOfPath::Loop: {
      const float wrapped = Repeat(distance, length_);
      // A result equal to length_ becomes 0, which keeps the range half-open.
      return wrapped < length_ ? wrapped : 0.0f;  // also catches NaN
    }
    case EndOfPath::Reverse:
      return PingPong(distance, length_);
    case EndOfPath::Stop:
      break;
  }
  return std::clamp(distance, 0.0f, length_);
}

CurvePath::Location CurvePath::Locate(float distance, EndOfPath end) const {
  float position = WrapDistance(distance, end) * samplesPerUnit_;
  // Must come before the cast below, since converting NaN or a negative value of -1 or less to an
  // unsigned integer is undefined.
  if (!(position > 0.0f)) position = 0.0f;  // NaN included
  const std::size_t lastInterval = samples_.size() - 2;
  // The far end falls one past the last interval: with 11 samples, position 10 becomes index 9
  // with fraction 1.
  const std::size_t index = std::min(static_cast<std::size_t>(position), lastInterval);
  return {index, std::min(position - static_cast<float>(index), 1.0f)};
}

glm::vec3 CurvePath::PointAtDistance(float distance, EndOfPath end) const { return PointAt(Locate(distance, end)); }

glm::quat CurvePath::RotationAtDistance(float distance, EndOfPath end) const {
  return RotationAt(Locate(distance, end));
}

CurvePath::Pose CurvePath::PoseAtDistance(float distance, EndOfPath end) const {
  const Location at = Locate(distance, end);
  return {PointAt(at), RotationAt(at)};
}

glm::vec3 CurvePath::PointAt(Location at) const {
  const glm::vec3 a = samples_[at.index].point;
  const glm::vec3 b = samples_[at.index + 1].point;
  return a + (b - a) * at.fraction;
}

glm::vec3 CurvePath::DirectionAtDistance(float distance, EndOfPath end) const {
  const Location at = Locate(distance, end);
  return BlendUnit(samples_[at.index].tangent, samples_[at.index + 1].tangent, at.fraction);
}

glm::vec3 CurvePath::NormalAtDistance(float distance, EndOfPath end) const {
  const Location at = Locate(distance, end);
  return BlendUnit(samples_[at.index].normal, samples_[at.index + 1].normal, at.fraction);
}

glm::quat CurvePath::RotationAt(Location at) const {
  const glm::quat a = samples_[at.index].rotation;
  const glm::quat b = samples_[at.index + 1].rotation;
  const glm::quat blended = a + (b - a) * at.fraction;
  // Baking gives neighbours matching signs, so their dot product is not negative and the squared
  // length stays around 0.5 or more; the division needs no zero check.
  return blended * (1.0f / std::sqrt(glm::dot(blended, blended)));
}

float CurvePath::ClosestDistanceTo(glm::vec3 point) const {
  std::size_t nearest = 0;
  float nearestSquared = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const glm::vec3 offset = samples_[i].point - point;
    const float squared = glm::dot(offset, offset);
    // The strict comparison keeps the earlier sample on a tie; a NaN point matches none and leaves
    // index 0.
    if (squared < nearestSquared) {
      nearest = i;
      nearestSquared = squared;
    }
  }
  const auto intervals = static_cast<double>(samples_.size() - 1);
  // Even spacing lets the index alone give the distance: sample 3 of 10 intervals on a length of 5
  // is at 1.5.
  return static_cast<float>(static_cast<double>(length_) * static_cast<double>(nearest) /
                            intervals);
}

}  // namespace engine
