#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/tween/tween_driver.h"

namespace engine {

// Weighted that way, progress 0 and 1 give the start and the end bit for bit.
template <class T>
T Lerp(const T& start, const T& end, float progress) {
  return start * (1 - progress) + end * progress;
}

inline glm::quat Lerp(const glm::quat& start, const glm::quat& end, float progress) {
  if (progress == 0) return start;
  if (progress == 1) return end;
  return glm::slerp(start, end, progress);
}

template <class T>
void Increment(T& start, T& end) {
  const T change = end - start;
  start = end;
  end += change;
}

inline void Increment(glm::quat& start, glm::quat& end) {
  const glm::quat change = end * glm::inverse(start);
  start = end;
  end = glm::normalize(change * end);
}

// Drives any value with a getter and a setter from its value at the start to a fixed end.
template <class T>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Begin() override { start_ = getter_(); }
  void Apply(float progress) override { setter_(Lerp(start_, end_, progress)); }
  void NextIncrement() override { Increment(start_, end_); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine
