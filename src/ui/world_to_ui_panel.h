#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace tt {

// Keeps an interface element over a scene object: every frame, after the camera has moved, the
// screen point (through the main camera) of the object's position plus `WorldOffset` becomes
// `UiPanel`'s position. A followed object that is gone leaves the element where it was until the
// next Show.
class WorldToUIPanel : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> UiPanel;
  glm::vec3 WorldOffset{0};  // world units from the followed object's position
  glm::vec2 Offset{0};       // window pixels, y up, from that point's pixel
  // Keeps `UiPanel` inside its parent's rectangle, so a point beyond an edge leaves its label at
  // that edge, readable.
  bool KeepInside = false;

  // Follows `target` and shows the element, or hides it and stops following.
  void Show(bool show, const engine::Ref<engine::GameObject>& target);
  void Hide();

  void LateUpdate() override;

 private:
  glm::vec2 KeptInside(glm::vec2 anchoredPosition) const;

  engine::Ref<engine::GameObject> _worldObject;
  engine::Ref<engine::Camera> _cam;
  bool _updatePos = false;
};

}  // namespace tt
