#include "platform/math/random.h"

#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>

namespace engine {
namespace {

struct Xorshift128 {
  std::uint32_t x, y, z, w;
};

// Mersenne Twister style seeding; it can never produce the all-zero state xorshift gets stuck in.
constexpr Xorshift128 Seeded(std::uint32_t seed) {
  constexpr std::uint32_t kMultiplier = 1812433253u;
  const std::uint32_t y = seed * kMultiplier + 1u;
  const std::uint32_t z = y * kMultiplier + 1u;
  const std::uint32_t w = z * kMultiplier + 1u;
  return {seed, y, z, w};
}

Xorshift128 state = Seeded(0);

std::uint32_t NextBits() {
  const std::uint32_t t = state.x ^ (state.x << 11);
  state.x = state.y;
  state.y = state.z;
  state.z = state.w;
  state.w = state.w ^ (state.w >> 19) ^ t ^ (t >> 8);
  return state.w;
}

// Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject).
std::uint32_t BitsBelow(std::uint32_t bound) {
  std::uint64_t product = std::uint64_t{NextBits()} * bound;
  if (static_cast<std::uint32_t>(product) < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = std::uint64_t{NextBits()} * bound;
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

// Uniform in [-1, 1].
float Signed() { return Random::Value() * 2.0f - 1.0f; }

}  // namespace

void Random::InitState(std::uint32_t seed) { state = Seeded(seed); }

int Random::Range(int from, int to) {
  if (from == to) return from;
  // The span of any two ints fits in 32 unsigned bits; a reversed range steps down from `from`.
  const std::int64_t difference = std::int64_t{to} - from;
  const auto step = static_cast<std::int64_t>(BitsBelow(static_cast<std::uint32_t>(std::abs(difference))));
  return static_cast<int>(difference > 0 ? from + step : from - step);
}

float Random::Range(float a, float b) {
  const float t = Value();
  // This form hits a and b exactly at t = 0 and 1 and cannot overflow for wide ranges.
  const float value = a * (1.0f - t) + b * t;
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value() {
  constexpr float kMaxBits = 8388607.0f;  // 2^23 - 1
  return static_cast<float>(NextBits() >> 9) / kMaxBits;
}

// Rejection from the enclosing square/cube: exactly uniform, and the length test is the one
// callers rely on. Coordinates are drawn in separate statements to fix their order.
glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    const float x = Signed();
    const float y = Signed();
    const glm::vec2 p(x, y);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    const float x = Signed();
    const float y = Signed();
    const float z = Signed();
    const glm::vec3 p(x, y, z);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace engine
