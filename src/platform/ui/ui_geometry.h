#pragma once

#include <array>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace engine {

// A rectangle in canvas units, y up.
struct UiRect {
  glm::vec2 min{0};
  glm::vec2 size{0};

  glm::vec2 max() const { return min + size; }
  // (0, 0) is the bottom-left corner, (1, 1) the top-right one.
  glm::vec2 PointAt(glm::vec2 normalized) const { return min + size * normalized; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  // Top-left, top-right, bottom-right, bottom-left: the corner order of a UiQuad.
  std::array<glm::vec2, 4> Corners() const {
    const glm::vec2 top = max();
    return {glm::vec2(min.x, top.y), top, glm::vec2(top.x, min.y), min};
  }

  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Rotation, scale and translation in the plane: maps one element's space into another's,
// down to window pixels.
struct UiAffine {
  glm::mat2 linear{1};
  glm::vec2 offset{0};

  glm::vec2 operator()(glm::vec2 point) const { return linear * point + offset; }
  // `inner` first, then this.
  UiAffine operator*(const UiAffine& inner) const {
    return {linear * inner.linear, linear * inner.offset + offset};
  }
  // None when the mapping collapses the plane (a zero scale).
  std::optional<UiAffine> Inverse() const {
    const float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const glm::mat2 inverse = glm::inverse(linear);
    return UiAffine{inverse, -(inverse * offset)};
  }
};

}  // namespace engine
