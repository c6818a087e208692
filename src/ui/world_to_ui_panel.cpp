#include "ui/world_to_ui_panel.h"

#include <optional>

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
  if (!_cam) _cam = engine::Camera::main();
  if (!_cam) return;
  const std::optional<glm::vec3> screen = _cam->WorldToScreenPoint(followed->transform().position());
  if (!screen) return;  // level with or behind the camera: stays where it was
  const glm::vec2 pixel(screen->x + Offset.x, screen->y - Offset.y);
  if (const std::optional<glm::vec2> at = AnchoredPositionAtPixel(*UiPanel, pixel)) UiPanel->SetAnchoredPosition(*at);
}

}  // namespace tt
