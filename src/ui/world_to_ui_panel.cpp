/*
 * Places an interface element at the projected position of a scene object. Show stores the target
 * and sets the flag that LateUpdate checks; LateUpdate projects through the main camera, and
 * KeptInside can then limit the result to the parent's rectangle.
 */
#include "ui/world_to_ui_panel.h"

#include <optional>

#include <glm/common.hpp>

#include "platform/core/transform.h"
#include "platform/ui/rect_layout.h"

#include "ui/canvas_point.h"

namespace tt {

void WorldToUIPanel::Show(bool show, const engine::Ref<engine::GameObject>& target) {
  _worldObject = target;
  if (UiPanel) UiPanel->gameObject().SetActive(show);
  _updatePos = show;
}

void WorldToUIPanel::Hide() {
  if (UiPanel) UiPanel->gameObject().SetActive(false);
}

void WorldToUIPanel::LateUpdate() {
  const engine::GameObject* followed = _worldObject.Get();
  if (!_updatePos || !followed || !UiPanel) return;
  // The camera is looked up only while the kept reference is empty.
  if (!_cam) _cam = engine::Camera::main();
  if (!_cam) return;
  const std::optional<glm::vec3> screen = _cam->WorldToScreenPoint(followed->transform().position() + WorldOffset);
  if (!screen) return;  // level with or behind the camera: stays where it was
  // Offset.y is subtracted because pixel rows count downwards: an offset of 10 moves a point from
  // row 300 up to row 290.
  const glm::vec2 pixel(screen->x + Offset.x, screen->y - Offset.y);
  if (const std::optional<glm::vec2> at = AnchoredPositionAtPixel(*UiPanel, pixel))
    UiPanel->SetAnchoredPosition(KeepInside ? KeptInside(*at) : *at);
}

glm::vec2 WorldToUIPanel::KeptInside(glm::vec2 anchoredPosition) const {
  const engine::Transform* parent = UiPanel->transform().parent();
  const engine::RectTransform* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!parentRect) return anchoredPosition;
  // All in the parent's space: the pivot may go as far as leaves the whole rectangle inside.
  const engine::UiRect bounds = parentRect->rect();
  const glm::vec2 reference = engine::AnchorReference(bounds, UiPanel->layout());
  const glm::vec2 size = UiPanel->rect().size;
  // For a parent spanning -100 to 100, an element 40 wide with pivot 0.5 and a reference of 0, the
  // range is -80 to 80.
  const glm::vec2 low = bounds.min + size * UiPanel->pivot() - reference;
  const glm::vec2 high = bounds.max() - size * (glm::vec2(1) - UiPanel->pivot()) - reference;
  // An element larger than its parent gives a high below low; raising it to low keeps the clamp's
  // range valid.
  return glm::clamp(anchoredPosition, low, glm::max(low, high));
}

}  // namespace tt
