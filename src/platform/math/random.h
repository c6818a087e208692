#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// One process-wide xorshift128 stream, like the Unity engine's Random: the same seed gives the
// same sequence on every compiler and standard library. Before the first InitState it runs as
// if seeded with 0. Not thread-safe: call from the main thread only.
class Random {
 public:
  Random() = delete;

  static void InitState(std::uint32_t seed);

  // Uniform from `from` (included) towards `to` (excluded), either way round: [from, to) when
  // from < to, (to, from] when from > to; `from` when they are equal, with no draw taken.
  static int Range(int from, int to);
  // Uniform in [a, b], both ends reachable; the bounds may come in either order.
  static float Range(float a, float b);
  // Uniform in [0, 1], both ends reachable (23-bit resolution).
  static float Value();

  // Uniform inside the unit disc / ball (length <= 1).
  static glm::vec2 InsideUnitCircle();
  static glm::vec3 InsideUnitSphere();
};

}  // namespace engine
