#pragma once

#include <algorithm>
#include <cmath>

// Scalar helpers with the Unity engine's meanings, so tuning values carry over unchanged.
namespace engine {

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Where value sits between a and b as a 0..1 fraction (clamped); 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// t wrapped into [0, length) for length > 0, also for negative t. Float rounding can
// return length itself for t just below a multiple of length.
inline float Repeat(float t, float length) {
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// t bouncing back and forth between 0 and length.
inline float PingPong(float t, float length) {
  return length - std::abs(Repeat(t, length * 2.0f) - length);
}

// Shortest signed turn in degrees from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  const float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

}  // namespace engine
