#pragma once

#include <array>
#include <optional>

#include "platform/core/component.h"
#include "platform/ui/rect_layout.h"

namespace engine {

// An interface element's rectangle (see RectLayout). Everything is worked out from the
// parents on every read, like a Transform's world values. An element needs a Canvas above
// it to have a place on the screen.
class RectTransform final : public Component {
 public:
  static constexpr ComponentKinds kKinds = Component::kKinds | kRectTransformKind;

  const RectLayout& layout() const { return layout_; }
  void SetLayout(const RectLayout& layout) { layout_ = layout; }

  glm::vec2 anchorMin() const { return layout_.anchorMin; }
  glm::vec2 anchorMax() const { return layout_.anchorMax; }
  void SetAnchorMin(glm::vec2 anchor) { layout_.anchorMin = anchor; }
  void SetAnchorMax(glm::vec2 anchor) { layout_.anchorMax = anchor; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) { layout_.anchorMin = min, layout_.anchorMax = max; }
  glm::vec2 pivot() const { return layout_.pivot; }
  void SetPivot(glm::vec2 pivot) { layout_.pivot = pivot; }
  glm::vec2 anchoredPosition() const { return layout_.anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 position) { layout_.anchoredPosition = position; }
  glm::vec2 sizeDelta() const { return layout_.sizeDelta; }
  void SetSizeDelta(glm::vec2 size) { layout_.sizeDelta = size; }

  // In its own space: canvas units, origin at the pivot. Off a canvas the anchors span
  // nothing and the size is sizeDelta.
  UiRect rect() const;
  // From its own space to window pixels; none off a canvas.
  std::optional<UiAffine> LocalToPixels() const;
  // Top-left, top-right, bottom-right, bottom-left as drawn, in window pixels.
  std::optional<std::array<glm::vec2, 4>> PixelCorners() const;
  bool ContainsPixel(glm::vec2 pixel) const;

 private:
  RectLayout layout_;
};

template <>
inline constexpr ComponentKinds kKindOf<RectTransform> = kRectTransformKind;

}  // namespace engine
