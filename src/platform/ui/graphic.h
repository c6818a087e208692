#pragma once

#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace engine {

struct UiNode;
class UiPainter;

// Something an element draws: an Image or a Text. An element has at most one.
class Graphic : public Component {
 public:
  static constexpr ComponentKinds kKinds = Component::kKinds | kGraphicKind;

  glm::vec4 color() const { return color_; }
  void SetColor(glm::vec4 color) { color_ = color; }
  // Whether it catches the pointer (when its canvas groups let it).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Set by a button or toggle to show its state; multiplies the colour.
  glm::vec4 stateTint() const { return stateTint_; }
  void SetStateTint(glm::vec4 tint) { stateTint_ = tint; }

  // Colour times state tint, with the canvas groups' opacity in the alpha.
  glm::vec4 DrawColor(float groupAlpha) const {
    glm::vec4 drawn = color_ * stateTint_;
    drawn.a *= groupAlpha;
    return drawn;
  }

  virtual void Populate(const UiNode& node, UiPainter& painter) = 0;

 protected:
  Graphic() = default;

 private:
  glm::vec4 color_{1};
  glm::vec4 stateTint_{1};
  bool raycastTarget_ = true;
};

template <>
inline constexpr ComponentKinds kKindOf<Graphic> = kGraphicKind;

}  // namespace engine
