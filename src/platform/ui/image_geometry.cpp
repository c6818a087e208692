/*
 * Cuts an element's rectangle into the quads that draw it whole, sliced in nine, or partly filled.
 * Each function pairs corners in the element's space, where y goes up, with sprite coordinates,
 * where y goes down, so the vertical axis is flipped between the two. The functions keep no state;
 * those with several pieces write them to the front of the caller's array and return how many are
 * valid.
 */
#include "platform/ui/image_geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Radial maths runs on the sprite as a square from -1 to 1, y up.
glm::vec2 FromSquare(const UiRect& rect, glm::vec2 square) { return rect.PointAt((square + 1.0f) * 0.5f); }
// Flips y: the square's top, y = 1, is the sprite's row 0.
glm::vec2 SquareUv(glm::vec2 square) { return {(square.x + 1) * 0.5f, (1 - square.y) * 0.5f}; }

// The middle of the edge where a radial sweep begins, in the square's y-up axes.
glm::vec2 Direction(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom:
      return {0, -1};
    case FillOrigin::Right:
      return {1, 0};
    case FillOrigin::Top:
      return {0, 1};
    case FillOrigin::Left:
      break;
  }
  return {-1, 0};
}

}  // namespace

ImagePiece WholePiece(const UiRect& rect) {
  return {rect.Corners(), {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}};
}

int SlicedPieces(const UiRect& rect, float corner, float border, std::array<ImagePiece, 9>& out) {
  // Capping at half the size keeps opposite corners from overlapping: with corner 24, a rect 40
  // wide gets insets of 20.
  const glm::vec2 inset = glm::min(glm::vec2(corner), rect.size * 0.5f);
  const std::array<float, 4> xs = {rect.min.x, rect.min.x + inset.x, rect.max().x - inset.x, rect.max().x};
  // Top to bottom, as the sprite's rows go.
  const std::array<float, 4> ys = {rect.max().y, rect.max().y - inset.y, rect.min.y + inset.y, rect.min.y};
  const std::array<float, 4> uvs = {0, border, 1 - border, 1};
  int count = 0;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // When the insets meet, the middle column or row has no extent and is skipped; the 40-wide
      // rect keeps only its two outer columns.
      if (xs[column + 1] <= xs[column] || ys[row + 1] >= ys[row]) continue;
      const UiRect piece{{xs[column], ys[row + 1]}, {xs[column + 1] - xs[column], ys[row] - ys[row + 1]}};
      const glm::vec2 uvMin(uvs[column], uvs[row]);
      const glm::vec2 uvMax(uvs[column + 1], uvs[row + 1]);
      out[static_cast<size_t>(count++)] = {
          piece.Corners(), {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)}};
    }
  }
  return count;
}

ImagePiece HorizontalFill(const UiRect& rect, float amount, bool fromRight) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // The sprite is cropped to the same share as the rect. A quarter from the right starts at 0.75
  // in both, so the visible part stays where it would be in the full image.
  const float start = fromRight ? 1 - amount : 0;
  const UiRect strip{{rect.min.x + rect.size.x * start, rect.min.y}, {rect.size.x * amount, rect.size.y}};
  const float end = start + amount;
  return {strip.Corners(), {glm::vec2(start, 0), glm::vec2(end, 0), glm::vec2(end, 1), glm::vec2(start, 1)}};
}

// Walks the quarter turns from the origin, each giving one piece, until the amount is used up. For
// 0.375, amount * 4 is 1.5: the first quarter is full, the second half full, and the third stops
// the loop.
int RadialFill(const UiRect& rect, float amount, FillOrigin origin, bool clockwise, std::array<ImagePiece, 4>& out) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // A quarter turn with y up: clockwise takes the top (0, 1) to the right (1, 0).
  const auto turn = [clockwise](glm::vec2 v) { return clockwise ? glm::vec2(v.y, -v.x) : glm::vec2(-v.y, v.x); };
  glm::vec2 start = Direction(origin);
  int count = 0;
  for (int quarter = 0; quarter < 4; ++quarter, start = turn(start)) {
    const float filled = std::clamp(amount * 4 - static_cast<float>(quarter), 0.0f, 1.0f);
    if (filled <= 0) break;
    const glm::vec2 end = turn(start);
    const glm::vec2 corner = start + end;
    const float angle = filled * glm::half_pi<float>();
    glm::vec2 reached = end;
    if (filled < 1) {
      const glm::vec2 ray = std::cos(angle) * start + std::sin(angle) * end;
      // Dividing by the larger component pushes the ray out to the square's edge. A quarter filled
      // by 0.25 is at 22.5 degrees and reaches start + 0.414 * end.
      reached = ray / std::max(std::abs(ray.x), std::abs(ray.y));
    }
    // Past half the quarter the sweep has turned the corner.
    std::array<glm::vec2, 4> square = {glm::vec2(0), start, angle > glm::quarter_pi<float>() ? corner : reached,
                                       reached};
    // Keep every piece clockwise on screen, as the rest of the interface is.
    if (!clockwise) std::reverse(square.begin(), square.end());
    ImagePiece& piece = out[static_cast<size_t>(count++)];
    for (size_t i = 0; i < 4; ++i) {
      piece.corners[i] = FromSquare(rect, square[i]);
      piece.spriteUv[i] = SquareUv(square[i]);
    }
  }
  return count;
}

}  // namespace engine
