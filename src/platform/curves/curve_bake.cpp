#include "platform/curves/curve_bake.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "platform/math/rotation.h"

namespace engine {
namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);

// Integration steps per unit of sample spacing; the chord error is then far below a sample.
constexpr float kStepsPerSpacing = 8.0f;
constexpr std::size_t kMinStepsPerSegment = 64;
// About 50 MB of steps while baking, some 25 km of path at the default spacing: far beyond any
// authored level, and a bound on what a broken level file can make the game allocate.
constexpr double kMaxSteps = 1 << 21;
// Tangents closer than ~1e-4 rad to vertical have no usable sideways direction.
constexpr float kMinSidewaysSquared = 1e-8f;

// A point of the fine polyline that measures arc length.
struct Step {
  double distance;
  std::size_t segment;
  float t;
};

void Validate(const BezierPath& path, float spacing) {
  if (!(spacing > 0.0f) || !std::isfinite(spacing)) {
    throw std::invalid_argument("CurvePath: spacing must be positive and finite");
  }
  if (path.points.size() > 1 && path.points.size() % 3 != 1) {
    throw std::invalid_argument("CurvePath: a Bezier path needs 3n + 1 points");
  }
  for (const glm::vec3& p : path.points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      throw std::invalid_argument("CurvePath: Bezier points must be finite");
    }
  }
}

glm::vec3 UnitOr(glm::vec3 v, glm::vec3 fallback) {
  const float lengthSquared = glm::dot(v, v);
  return lengthSquared > 1e-12f ? v / std::sqrt(lengthSquared) : fallback;
}

// Steps of each segment, counted before anything is allocated.
std::vector<std::size_t> CountSteps(const BezierPath& path, float spacing) {
  std::vector<std::size_t> counts;
  double total = 0.0;
  for (std::size_t segment = 0; segment < path.SegmentCount(); ++segment) {
    const glm::vec3* p = &path.points[3 * segment];
    // The control polygon is never shorter than the curve it holds.
    const double polygon = static_cast<double>(glm::distance(p[0], p[1])) + glm::distance(p[1], p[2]) +
                           glm::distance(p[2], p[3]);
    const double wanted = std::max<double>(kMinStepsPerSegment, std::ceil(kStepsPerSpacing * polygon / spacing));
    total += wanted;
    if (!(total <= kMaxSteps)) throw std::invalid_argument("CurvePath: path too long for its spacing");
    counts.push_back(static_cast<std::size_t>(wanted));
  }
  return counts;
}

std::vector<Step> MeasureArcLength(const BezierPath& path, float spacing) {
  const std::vector<std::size_t> counts = CountSteps(path, spacing);
  std::vector<Step> steps{{0.0, 0, 0.0f}};
  double travelled = 0.0;
  glm::vec3 previous = path.points.front();
  for (std::size_t segment = 0; segment < path.SegmentCount(); ++segment) {
    const std::size_t count = counts[segment];
    for (std::size_t k = 1; k <= count; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(count);
      const glm::vec3 point = path.SegmentPoint(segment, t);
      travelled += glm::distance(previous, point);
      steps.push_back({travelled, segment, t});
      previous = point;
    }
  }
  return steps;
}

// Points and unit tangents at evenly spaced arc lengths along the measured polyline.
std::vector<CurveSample> Resample(const BezierPath& path, const std::vector<Step>& steps,
                                  std::size_t intervals) {
  const double length = steps.back().distance;
  std::vector<CurveSample> samples(intervals + 1);
  std::size_t step = 0;
  for (std::size_t i = 0; i <= intervals; ++i) {
    const double target = length * static_cast<double>(i) / static_cast<double>(intervals);
    while (step + 2 < steps.size() && steps[step + 1].distance < target) ++step;
    const Step& a = steps[step];
    const Step& b = steps[step + 1];
    const double gap = b.distance - a.distance;
    const auto fraction = static_cast<float>(gap > 0.0 ? (target - a.distance) / gap : 0.0);
    // A step that starts a segment begins at t = 0 of it, not t = 1 of the one before.
    const float startT = a.segment == b.segment ? a.t : 0.0f;
    const float t = std::min(startT + (b.t - startT) * fraction, 1.0f);
    samples[i].point = path.SegmentPoint(b.segment, t);
    samples[i].tangent = path.SegmentDerivative(b.segment, t);
  }
  samples.front().point = path.points.front();
  samples.back().point = path.points.back();

  // Where a control sits on its anchor the derivative vanishes; the chord still has a direction.
  for (std::size_t i = 0; i <= intervals; ++i) {
    const glm::vec3 chord =
        samples[std::min(i + 1, intervals)].point - samples[i > 0 ? i - 1 : 0].point;
    samples[i].tangent = UnitOr(samples[i].tangent, UnitOr(chord, kForward));
  }
  return samples;
}

// A vertical tangent has no sideways direction of its own: it carries on the previous one, and
// vertical samples at the start take the first that exists.
void AssignNormals(std::vector<CurveSample>& samples) {
  const auto sideways = [](const CurveSample& s) { return glm::cross(kUp, s.tangent); };
  const auto hasSideways = [&](const CurveSample& s) {
    const glm::vec3 n = sideways(s);
    return glm::dot(n, n) > kMinSidewaysSquared;
  };
  const auto first = std::find_if(samples.begin(), samples.end(), hasSideways);
  glm::vec3 carried = first != samples.end() ? glm::normalize(sideways(*first)) : kRight;
  for (CurveSample& s : samples) {
    carried = hasSideways(s) ? glm::normalize(sideways(s))
                             : UnitOr(carried - s.tangent * glm::dot(carried, s.tangent), kRight);
    s.normal = carried;
  }
}

void AssignRotations(std::vector<CurveSample>& samples) {
  glm::quat previous = LookRotation(samples.front().tangent, samples.front().normal);
  for (CurveSample& s : samples) {
    s.rotation = LookRotation(s.tangent, s.normal);
    // q and -q are the same turn; matching signs lets look-ups blend without checking.
    if (glm::dot(s.rotation, previous) < 0.0f) s.rotation = -s.rotation;
    previous = s.rotation;
  }
}

}  // namespace

BakedCurve BakeCurve(const BezierPath& path, float spacing) {
  Validate(path, spacing);
  if (path.SegmentCount() == 0) return {};

  const std::vector<Step> steps = MeasureArcLength(path, spacing);
  const double length = steps.back().distance;
  const auto intervals =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(length / spacing)));

  BakedCurve baked{Resample(path, steps, intervals), static_cast<float>(length)};
  AssignNormals(baked.samples);
  AssignRotations(baked.samples);
  return baked;
}

}  // namespace engine
