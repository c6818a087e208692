/*
 * Sorts the keys once at construction, so that Evaluate can find the two around a time by binary
 * search and blend them.
 */
#include "platform/render/color_gradient.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

namespace engine {

ColorGradient::ColorGradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
  // Stable, so of two keys at one time the first given ends the blend before the step and the
  // second starts the one after.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

glm::vec4 ColorGradient::Evaluate(float time) const {
  if (keys_.empty()) return glm::vec4(1);
  if (time <= keys_.front().time) return keys_.front().color;
  // The first key later than `time`; the one before it is at or before `time`.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const GradientKey& key) { return t < key.time; });
  if (after == keys_.end()) return keys_.back().color;
  const GradientKey& before = *(after - 1);
  // The divisor is above zero, as before.time <= time < after->time.
  return glm::mix(before.color, after->color, (time - before.time) / (after->time - before.time));
}

}  // namespace engine
