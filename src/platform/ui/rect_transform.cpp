/*
 * Answers questions about an element's place by asking FrameOf for its frame on each call, so no
 * result is kept here that could go stale.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_tree.h"

namespace engine {

UiRect RectTransform::rect() const {
  if (const std::optional<UiFrame> frame = FrameOf(gameObject())) return frame->rect;
  // The pivot stays the origin: pivot (0.5, 0.5) with sizeDelta 100 x 100 puts the minimum corner
  // at (-50, -50).
  return {-layout_.pivot * layout_.sizeDelta, layout_.sizeDelta};
}

std::optional<UiAffine> RectTransform::LocalToPixels() const {
  if (const std::optional<UiFrame> frame = FrameOf(gameObject())) return frame->toPixels;
  return std::nullopt;
}

std::optional<std::array<glm::vec2, 4>> RectTransform::PixelCorners() const {
  const std::optional<UiFrame> frame = FrameOf(gameObject());
  if (!frame) return std::nullopt;
  std::array<glm::vec2, 4> corners = frame->rect.Corners();
  for (glm::vec2& corner : corners) corner = frame->toPixels(corner);
  return corners;
}

bool RectTransform::ContainsPixel(glm::vec2 pixel) const {
  const std::optional<UiFrame> frame = FrameOf(gameObject());
  return frame && frame->ContainsPixel(pixel);
}

}  // namespace engine
