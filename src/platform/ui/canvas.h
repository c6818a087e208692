#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

// The root of a tree of interface elements, covering the whole window. Canvas units are
// window pixels divided by the scaler's factor, with the origin at the window's centre and
// y up. Canvases draw in ascending sortingOrder, equal ones in the order they were enabled;
// a Canvas inside another canvas's tree is drawn as a canvas of its own, not within it.
class Canvas final : public Component {
 public:
  static constexpr ComponentKinds kKinds = Component::kKinds | kCanvasKind;

  void OnEnable() override;
  void OnDisable() override;

  const CanvasScaler& scaler() const { return scaler_; }
  void SetScaler(const CanvasScaler& scaler) { scaler_ = scaler; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // The window in pixels (UiSystem::screenSize), pixels per canvas unit, and the canvas's
  // extent in canvas units.
  glm::vec2 screenSize() const;
  float scaleFactor() const { return scaler_.ScaleFactor(screenSize()); }
  glm::vec2 size() const { return screenSize() / scaleFactor(); }
  UiRect rect() const;
  UiAffine toPixels() const;

 private:
  friend class UiSystem;

  CanvasScaler scaler_;
  int sortingOrder_ = 0;
  std::uint64_t enableOrder_ = 0;
};

template <>
inline constexpr ComponentKinds kKindOf<Canvas> = kCanvasKind;

}  // namespace engine
