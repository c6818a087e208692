#pragma once

#include "platform/core/component.h"

namespace engine {

// Opacity and input flags for a whole subtree. Each is multiplied (alpha) or and-ed (the
// flags) with those of the groups above, unless ignoreParentGroups starts afresh here.
// A disabled group counts as absent.
class CanvasGroup final : public Component {
 public:
  static constexpr ComponentKinds kKinds = Component::kKinds | kCanvasGroupKind;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Off: buttons, toggles and fields below neither react nor change colour, but still catch
  // the pointer so nothing beneath them gets it.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Off: nothing below catches the pointer; it goes to whatever is beneath.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

template <>
inline constexpr ComponentKinds kKindOf<CanvasGroup> = kCanvasGroupKind;

}  // namespace engine
