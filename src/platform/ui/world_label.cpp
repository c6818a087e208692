/*
 * Places an element over a world point: the point is projected to a pixel, the pixel is taken back
 * into the parent's space, and the anchored position is set from it. Enabling registers the label
 * with the UiSystem, which calls Refresh before it walks the canvases. Refresh clears onScreen_
 * first and sets it only at the end, so every early return leaves the element and its children
 * undrawn.
 */
#include "platform/ui/world_label.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"

namespace engine {

void WorldLabel::SetWorldPoint(glm::vec3 point) {
  point_ = point;
  following_ = false;
  target_.Reset();
}

void WorldLabel::Follow(GameObject& target, glm::vec3 offset) {
  target_ = target;
  point_ = offset;
  // Stays true after the target is destroyed, which lets Refresh tell a lost target from a fixed
  // point.
  following_ = true;
}

void WorldLabel::KeepWorldSize(Sizer sizer, float worldUnits, float minScale, float maxScale) {
  sizer_ = std::move(sizer);
  worldUnits_ = worldUnits;
  minScale_ = minScale;
  maxScale_ = maxScale;
}

void WorldLabel::Refresh() {
  onScreen_ = false;
  if (!projector_ || (following_ && !target_)) return;
  RectTransform* rect = GetComponent<RectTransform>();
  const Transform* parent = transform().parent();
  if (!rect || !parent) return;
  // The parent's frame, not the element's own, because anchoredPosition is set in the parent's
  // space.
  const std::optional<UiFrame> parentFrame = FrameOf(parent->gameObject());
  if (!parentFrame) return;
  const std::optional<UiAffine> fromPixels = parentFrame->toPixels.Inverse();
  const glm::vec3 point = following_ ? target_->transform().position() + point_ : point_;
  std::optional<glm::vec2> pixel = projector_(point);
  if (!fromPixels || !pixel) return;
  // The parent's pixels per unit of its own: the length of its mapped x axis.
  const float parentScale = glm::length(parentFrame->toPixels.linear[0]);
  if (sizer_) {
    const std::optional<float> pixelsPerUnit = sizer_(point);
    if (!pixelsPerUnit || parentScale <= 0) return;
    // At 40 pixels per world unit, worldUnits_ 0.05 and a parent scale of 2, the scale is 40 *
    // 0.05 / 2 = 1. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    const float scale = std::clamp(*pixelsPerUnit * worldUnits_ / parentScale, minScale_, std::max(minScale_, maxScale_));
    // Must come before the width is measured below, which reads this scale.
    transform().SetLocalScale({scale, scale, 1});
  }
  const glm::vec2 window = world().system<UiSystem>().screenSize();
  // Judged on the projected point before any sideways shift; the window's edges count as inside.
  const bool inWindow = glm::all(glm::greaterThanEqual(*pixel, glm::vec2(0))) && glm::all(glm::lessThanEqual(*pixel, window));
  if (hideOffWindow_ && !inWindow) return;
  if (keepInWindow_ && inWindow) {
    // In window pixels: the element reaches this far left and right of its pivot.
    const float width = rect->rect().size.x * transform().localScale().x * parentScale;
    const float left = width * rect->pivot().x;
    const float right = window.x - (width - left);
    // A width of 100 with pivot 0.5 in an 800 pixel window keeps x within 50 to 750. For an
    // element wider than the window, right falls below left, and the max then pins its left edge
    // to the window's.
    pixel->x = std::clamp(pixel->x, left, std::max(left, right));
  }
  // The pixel becomes a point in the parent's space, and the anchor's reference point is
  // subtracted because anchoredPosition is counted from there.
  rect->SetAnchoredPosition((*fromPixels)(*pixel) - AnchorReference(parentFrame->rect, rect->layout()));
  onScreen_ = true;
}

void WorldLabel::OnEnable() { world().system<UiSystem>().Add(*this); }

void WorldLabel::OnDisable() { world().system<UiSystem>().Remove(*this); }

}  // namespace engine
