#pragma once

#include <glm/vec4.hpp>

#include "platform/core/ref.h"
#include "platform/core/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

// The tints of a control's states; a change of state blends to the new tint linearly over
// fadeDuration seconds of unscaled time.
struct ColorBlock {
  glm::vec4 normal{1, 1, 1, 1};
  glm::vec4 highlighted{0.961f, 0.961f, 0.961f, 1};
  glm::vec4 pressed{0.784f, 0.784f, 0.784f, 1};
  glm::vec4 disabled{0.784f, 0.784f, 0.784f, 0.5f};
  float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Base of the controls: the interactable flag and the tint of a target graphic that shows
// whether the control is hovered, pressed or disabled.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // The own flag and every canvas group above allow it.
  bool IsInteractable() const;

  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  // Without one set, the Graphic on the control's own object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

  // Hovered and pressed as the world's event system sees them now.
  SelectionState state() const;

  void OnEnable() override;
  void Update() override;

 protected:
  Selectable() = default;

 private:
  glm::vec4 TintOf(SelectionState state) const;

  ColorBlock colors_;
  PartRef<Graphic> targetGraphic_;
  glm::vec4 from_{1};
  glm::vec4 to_{1};
  glm::vec4 tint_{1};
  float blendSeconds_ = 0;
  bool interactable_ = true;
};

}  // namespace engine
