#include "platform/ui/sprite_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <glm/glm.hpp>

namespace engine {
namespace {

// Distances are in sprite units: the sprite spans [-1, 1] on both axes, y up. Negative inside.

float CircleDistance(glm::vec2 p, float radius) { return glm::length(p) - radius; }

float RoundedBoxDistance(glm::vec2 p, glm::vec2 halfSize, float radius) {
  const glm::vec2 q = glm::abs(p) - halfSize + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Any simple polygon: the nearest edge gives the distance, the crossings the sign.
float PolygonDistance(std::span<const glm::vec2> v, glm::vec2 p) {
  float nearest = glm::dot(p - v[0], p - v[0]);
  float sign = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const glm::vec2 edge = v[j] - v[i];
    const glm::vec2 w = p - v[i];
    const glm::vec2 b = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(b, b));
    const bool above = p.y >= v[i].y;
    const bool below = p.y < v[j].y;
    const bool left = edge.x * w.y > edge.y * w.x;
    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
  }
  return sign * std::sqrt(nearest);
}

// Two round lobes over a pointed bottom, with its tip at the origin and its top near y 1.1.
float HeartDistance(glm::vec2 p) {
  p.x = std::abs(p.x);
  if (p.y + p.x > 1) return glm::length(p - glm::vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4;
  const glm::vec2 toTop = p - glm::vec2(0, 1);
  const glm::vec2 toSide = p - 0.5f * std::max(p.x + p.y, 0.0f);
  return std::sqrt(std::min(glm::dot(toTop, toTop), glm::dot(toSide, toSide))) * (p.x - p.y < 0 ? -1.0f : 1.0f);
}

std::array<glm::vec2, 10> StarPoints() {
  std::array<glm::vec2, 10> points;
  constexpr float kOuter = 0.98f;
  constexpr float kInner = 0.47f;
  // Lowered a little, so that the points are centred between the top and the bottom tips.
  constexpr float kDrop = 0.09f;
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    const float radius = i % 2 == 0 ? kOuter : kInner;
    points[static_cast<size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle) - kDrop};
  }
  return points;
}

// Pointing right; the other arrows turn the sample point instead.
constexpr std::array<glm::vec2, 7> kArrowRight = {
    glm::vec2(-0.85f, -0.25f), glm::vec2(0.05f, -0.25f), glm::vec2(0.05f, -0.65f), glm::vec2(0.9f, 0),
    glm::vec2(0.05f, 0.65f),   glm::vec2(0.05f, 0.25f),  glm::vec2(-0.85f, 0.25f)};

struct Rgba {
  glm::vec3 color{0};
  float alpha = 0;
};

// Paints `color` over `below` with the given coverage.
Rgba Over(Rgba below, glm::vec3 color, float coverage) {
  const float alpha = coverage + below.alpha * (1 - coverage);
  if (alpha <= 0) return {};
  return {(color * coverage + below.color * below.alpha * (1 - coverage)) / alpha, alpha};
}

Rgba Coin(glm::vec2 p, float pixel) {
  const auto cover = [pixel](float distance) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); };
  Rgba out;
  out = Over(out, {0.78f, 0.49f, 0.06f}, cover(CircleDistance(p, 1 - pixel)));          // rim
  out = Over(out, {1.0f, 0.80f, 0.20f}, cover(CircleDistance(p, 0.84f)));                 // face
  out = Over(out, {0.87f, 0.59f, 0.10f}, cover(std::abs(glm::length(p) - 0.62f) - 0.05f));  // inner ring
  out = Over(out, {1.0f, 0.93f, 0.62f}, cover(CircleDistance(p - glm::vec2(-0.38f, 0.38f), 0.12f)));  // shine
  return out;
}

float ShapeDistance(UiSprite sprite, glm::vec2 p, float pixel) {
  static const std::array<glm::vec2, 10> kStar = StarPoints();
  switch (sprite) {
    case UiSprite::None:
      return -1;
    case UiSprite::RoundedPanel:
      return RoundedBoxDistance(p, glm::vec2(1), 2.0f * kPanelBorderPixels / kSpritePixels);
    case UiSprite::Circle:
      return CircleDistance(p, 1 - pixel);
    case UiSprite::Star:
      return PolygonDistance(kStar, p);
    case UiSprite::Heart: {
      // Fits the heart's 1.21 x 1.1 extent into the sprite, centred.
      constexpr float kScale = 0.62f;
      return HeartDistance(p * kScale + glm::vec2(0, 0.552f)) / kScale;
    }
    case UiSprite::ArrowRight:
      return PolygonDistance(kArrowRight, p);
    case UiSprite::ArrowLeft:
      return PolygonDistance(kArrowRight, {-p.x, p.y});
    case UiSprite::ArrowUp:
      return PolygonDistance(kArrowRight, {p.y, -p.x});
    case UiSprite::Coin:
      break;
  }
  return 1;
}

}  // namespace

std::vector<std::uint8_t> RasterizeSprite(UiSprite sprite, int size) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  const float pixel = 2.0f / static_cast<float>(size);  // one pixel in sprite units
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const glm::vec2 p((static_cast<float>(column) + 0.5f) * pixel - 1, 1 - (static_cast<float>(row) + 0.5f) * pixel);
      Rgba texel;
      if (sprite == UiSprite::Coin) {
        texel = Coin(p, pixel);
      } else {
        texel = {glm::vec3(1), std::clamp(0.5f - ShapeDistance(sprite, p, pixel) / pixel, 0.0f, 1.0f)};
      }
      std::uint8_t* out = &rgba[(static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)) * 4];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(std::lround(texel.color[c] * 255));
      out[3] = static_cast<std::uint8_t>(std::lround(texel.alpha * 255));
    }
  }
  return rgba;
}

}  // namespace engine
