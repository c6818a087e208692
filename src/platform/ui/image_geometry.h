#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/ui_geometry.h"

namespace engine {

enum class FillMethod : std::uint8_t {
  None,       // the whole image
  Horizontal, // a strip growing from the left (or the right) edge
  Radial360,  // a sweep around the centre, from an edge's middle
};

// Where a fill starts: Horizontal reads Left and Right only.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

// A piece of an image: corners in the element's space in drawing order, and where each one
// falls on the sprite, from (0, 0) at its top-left to (1, 1) at its bottom-right. A piece of a
// radial fill may be a triangle, with its last two corners equal.
struct ImagePiece {
  std::array<glm::vec2, 4> corners;
  std::array<glm::vec2, 4> spriteUv;
};

ImagePiece WholePiece(const UiRect& rect);
// Nine pieces whose corners keep `corner` canvas units (at most half the rect) and show the
// sprite's `border` fraction at each edge; empty pieces are left out. Returns the count.
int SlicedPieces(const UiRect& rect, float corner, float border, std::array<ImagePiece, 9>& out);
ImagePiece HorizontalFill(const UiRect& rect, float amount, bool fromRight);
// The sweep is even in angle over the sprite, not over the (maybe stretched) rect. Up to one
// piece per quarter turn; returns the count.
int RadialFill(const UiRect& rect, float amount, FillOrigin origin, bool clockwise, std::array<ImagePiece, 4>& out);

}  // namespace engine
