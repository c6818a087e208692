#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class GameObject;

// Keeps an interface element over a point of the 3D world: every frame, before the
// interface is drawn (after the camera has moved), the point goes through the projector and
// the element's anchoredPosition is set so that its pivot lands on that pixel. While the
// projector finds no pixel (behind the camera), the followed object is gone or no projector
// is set, the element and its children are not drawn and catch no pointer.
class WorldLabel final : public Component {
 public:
  // World point to window pixels (top-left origin); the camera code supplies it.
  using Projector = std::function<std::optional<glm::vec2>(glm::vec3)>;

  void SetProjector(Projector projector) { projector_ = std::move(projector); }
  void SetWorldPoint(glm::vec3 point);
  // Follows an object's position, plus `offset` in world units.
  void Follow(GameObject& target, glm::vec3 offset = glm::vec3(0));

  bool onScreen() const { return onScreen_; }

  // The UiSystem calls this each frame; needs a RectTransform on the same object.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Projector projector_;
  Ref<GameObject> target_;
  glm::vec3 point_{0};  // the followed object's offset while following
  bool following_ = false;
  bool onScreen_ = false;
};

}  // namespace engine
