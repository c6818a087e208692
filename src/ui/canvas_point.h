#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}  // namespace engine

namespace tt {

// Window pixels (top-left origin) to interface positions, whatever the canvas scale and wherever
// the rectangles sit. None while the rectangle is not laid out under a canvas or is scaled to
// nothing.

// The pixel in `rect`'s own space: canvas units from its pivot, y up.
std::optional<glm::vec2> PixelToLocal(const engine::RectTransform& rect, glm::vec2 pixel);

// The anchoredPosition that puts `element`'s pivot on the pixel.
std::optional<glm::vec2> AnchoredPositionAtPixel(const engine::RectTransform& element, glm::vec2 pixel);

}  // namespace tt
