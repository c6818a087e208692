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
// is set, the element and its children are not drawn and catch no pointer. Optionally the
// element also keeps a size in the world: it is scaled so that it shrinks with distance like
// the thing it labels and never reaches further over its neighbours than in the world.
class WorldLabel final : public Component {
 public:
  static constexpr ComponentKinds kKinds = Component::kKinds | kWorldLabelKind;

  // World point to window pixels (top-left origin); the camera code supplies it.
  using Projector = std::function<std::optional<glm::vec2>(glm::vec3)>;
  // Window pixels that one world unit spans across the view at a world point.
  using Sizer = std::function<std::optional<float>(glm::vec3)>;

  void SetProjector(Projector projector) { projector_ = std::move(projector); }
  void SetWorldPoint(glm::vec3 point);
  // Follows an object's position, plus `offset` in world units.
  void Follow(GameObject& target, glm::vec3 offset = glm::vec3(0));
  // From now on sets the element's scale every frame so that one of its own units spans
  // `worldUnits` world units at its point (its parent's scale included), within
  // [minScale, maxScale]: far off it stays legible, and a point close before the camera does
  // not blow it up over the window.
  void KeepWorldSize(Sizer sizer, float worldUnits, float minScale, float maxScale);
  // Shifts the element sideways as little as needed to keep all its width inside the window
  // while its point is in the window; a point off the window takes the element with it.
  void SetKeepInWindow(bool keep) { keepInWindow_ = keep; }
  // While its point is outside the window the element is not drawn, rather than reach in at an
  // edge over what is drawn there for a thing that is out of view.
  void SetHideOffWindow(bool hide) { hideOffWindow_ = hide; }

  bool onScreen() const { return onScreen_; }

  // The UiSystem calls this each frame; needs a RectTransform on the same object.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Projector projector_;
  Sizer sizer_;
  float worldUnits_ = 0;  // world units per element unit while sizer_ is set
  float minScale_ = 0;
  float maxScale_ = 1;
  Ref<GameObject> target_;
  glm::vec3 point_{0};  // the followed object's offset while following
  bool following_ = false;
  bool keepInWindow_ = false;
  bool hideOffWindow_ = false;
  bool onScreen_ = false;
};

template <>
inline constexpr ComponentKinds kKindOf<WorldLabel> = kWorldLabelKind;

}  // namespace engine
