/*
 * Works out where a child element sits in its parent's rectangle from its anchors, pivot, size and
 * transform.
 */
#include "platform/ui/rect_layout.h"

#include "platform/core/game_object.h"

namespace engine {

glm::vec2 AnchorReference(const UiRect& parentRect, const RectLayout& layout) {
  return parentRect.PointAt(layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot);
}

Placement PlaceInParent(const UiRect& parentRect, const RectLayout& layout, const Transform& transform) {
  const glm::vec2 span = parentRect.size * (layout.anchorMax - layout.anchorMin);
  // Anchors from 0 to 1 in a parent 200 wide with sizeDelta -20 give a width of 180.
  const glm::vec2 size = span + layout.sizeDelta;
  const glm::mat3 rotation = glm::mat3_cast(transform.localRotation());
  const glm::vec3 scale = transform.localScale();
  const glm::mat2 linear{glm::vec2(rotation[0]) * scale.x, glm::vec2(rotation[1]) * scale.y};
  // The rect is laid out around the pivot at the origin, so rotation and scale turn about the
  // pivot.
  return {{-layout.pivot * size, size}, {linear, AnchorReference(parentRect, layout) + layout.anchoredPosition}};
}

}  // namespace engine
