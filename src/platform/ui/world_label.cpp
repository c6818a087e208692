#include "platform/ui/world_label.h"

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
  following_ = true;
}

void WorldLabel::Refresh() {
  onScreen_ = false;
  if (!projector_ || (following_ && !target_)) return;
  RectTransform* rect = GetComponent<RectTransform>();
  const Transform* parent = transform().parent();
  if (!rect || !parent) return;
  const std::optional<UiFrame> parentFrame = FrameOf(parent->gameObject());
  if (!parentFrame) return;
  const std::optional<UiAffine> fromPixels = parentFrame->toPixels.Inverse();
  const glm::vec3 point = following_ ? target_->transform().position() + point_ : point_;
  const std::optional<glm::vec2> pixel = projector_(point);
  if (!fromPixels || !pixel) return;
  rect->SetAnchoredPosition((*fromPixels)(*pixel) - AnchorReference(parentFrame->rect, rect->layout()));
  onScreen_ = true;
}

void WorldLabel::OnEnable() { world().system<UiSystem>().Add(*this); }

void WorldLabel::OnDisable() { world().system<UiSystem>().Remove(*this); }

}  // namespace engine
