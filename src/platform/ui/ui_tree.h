#pragma once

#include <optional>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/world_label.h"

namespace engine {

// The canvas groups' verdict for one element.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

GroupState Combine(GroupState above, const CanvasGroup* group);
// Gathered from the element up to its canvas.
GroupState GroupStateOf(const GameObject& object);

// An element's rectangle in its own space and the mapping from that space to window pixels.
struct UiFrame {
  UiRect rect;
  UiAffine toPixels;

  bool ContainsPixel(glm::vec2 pixel) const;
};

UiFrame CanvasFrame(const Canvas& canvas);
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// Through the parents up to the nearest canvas; none without one.
std::optional<UiFrame> FrameOf(const GameObject& object);

// One element met by WalkCanvas.
struct UiNode {
  GameObject& object;
  UiFrame frame;
  GroupState group;
  float canvasScale;  // the canvas's window pixels per canvas unit
};

namespace ui_tree_detail {

template <class Visit>
void Walk(GameObject& object, const UiFrame& frame, GroupState group, float canvasScale, Visit& visit) {
  if (!object.activeInHierarchy()) return;
  if (const WorldLabel* label = object.GetComponent<WorldLabel>(); label && label->isActiveAndEnabled() &&
                                                                  !label->onScreen()) {
    return;
  }
  group = Combine(group, object.GetComponent<CanvasGroup>());
  visit(UiNode{object, frame, group, canvasScale});
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    GameObject& child = transform.GetChild(i).gameObject();
    if (child.GetComponent<Canvas>()) continue;
    Walk(child, ChildFrame(frame, child), group, canvasScale, visit);
  }
}

}  // namespace ui_tree_detail

// Visits the active elements of a canvas in drawing order: each before its children, the
// children in sibling order, so that what comes later is drawn on top. Labels whose point is
// off screen are skipped with their subtree. `visit` must not change the hierarchy.
template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
  ui_tree_detail::Walk(canvas.gameObject(), CanvasFrame(canvas), GroupState{}, canvas.scaleFactor(), visit);
}

}  // namespace engine
