#include "platform/ui/canvas.h"

#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

namespace engine {

void Canvas::OnEnable() {
  world().system<UiSystem>().Add(*this);
  // A canvas is all it takes for the interface to answer the pointer.
  world().system<EventSystem>();
}

void Canvas::OnDisable() { world().system<UiSystem>().Remove(*this); }

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  if (isActiveAndEnabled()) world().system<UiSystem>().SortCanvases();
}

glm::vec2 Canvas::screenSize() const { return world().system<UiSystem>().screenSize(); }

UiRect Canvas::rect() const {
  const glm::vec2 extent = size();
  return {-extent * 0.5f, extent};
}

// Canvas y is up and window y is down; the canvas's centre is the window's.
UiAffine Canvas::toPixels() const {
  const float scale = scaleFactor();
  return {glm::mat2(scale, 0, 0, -scale), screenSize() * 0.5f};
}

}  // namespace engine
