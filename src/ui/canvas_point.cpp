/*
 * Converts window pixels to interface positions by inverting a rectangle's own local-to-pixel
 * mapping and, for an anchored position, subtracting the anchor reference in the parent.
 */
#include "ui/canvas_point.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/rect_transform.h"

namespace tt {

std::optional<glm::vec2> PixelToLocal(const engine::RectTransform& rect, glm::vec2 pixel) {
  const std::optional<engine::UiAffine> toPixels = rect.LocalToPixels();
  if (!toPixels) return std::nullopt;
  const std::optional<engine::UiAffine> fromPixels = toPixels->Inverse();
  if (!fromPixels) return std::nullopt;
  return (*fromPixels)(pixel);
}

std::optional<glm::vec2> AnchoredPositionAtPixel(const engine::RectTransform& element, glm::vec2 pixel) {
  // Anchored positions are measured in the parent's space, so an element without a parent
  // rectangle has no answer.
  const engine::Transform* parent = element.transform().parent();
  const engine::RectTransform* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!parentRect) return std::nullopt;
  const std::optional<glm::vec2> local = PixelToLocal(*parentRect, pixel);
  if (!local) return std::nullopt;
  // A pixel at (120, 40) in the parent, with the anchor reference at (100, 0), gives (20, 40).
  return *local - engine::AnchorReference(parentRect->rect(), element.layout());
}

}  // namespace tt
