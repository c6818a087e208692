#pragma once

#include "platform/core/transform.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

// How an element sits in its parent's rectangle. Anchors and pivot are fractions of the
// parent's and the element's own size, (0, 0) at the bottom left; anchoredPosition is the
// pivot's offset from the anchors' reference point, and sizeDelta is what the element adds
// to the anchors' span, both in canvas units.
struct RectLayout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};
};

// Fills its parent: what an object without a RectTransform gets.
inline constexpr RectLayout kStretchLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// Where anchoredPosition is measured from, in the parent's space.
glm::vec2 AnchorReference(const UiRect& parentRect, const RectLayout& layout);

// An element's rectangle in its own space (origin at its pivot) and the mapping from that
// space into its parent's: the pivot's place, then the Transform's rotation and scale seen
// along z. The Transform's position is not used.
struct Placement {
  UiRect rect;
  UiAffine toParent;
};
Placement PlaceInParent(const UiRect& parentRect, const RectLayout& layout, const Transform& transform);

}  // namespace engine
