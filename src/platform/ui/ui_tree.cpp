/*
 * Works out where an element lies in the window and how canvas groups combine. A frame pairs a
 * rectangle in the element's own space with the mapping to pixels. FrameOf recurses up to the
 * nearest canvas, then builds each child's frame from its parent's on the way back. WalkCanvas in
 * the header uses the same ChildFrame and Combine while going down.
 */
#include "platform/ui/ui_tree.h"

namespace engine {

GroupState Combine(GroupState above, const CanvasGroup* group) {
  if (!group || !group->isActiveAndEnabled()) return above;
  if (group->ignoreParentGroups()) return {group->alpha(), group->interactable(), group->blocksRaycasts()};
  return {above.alpha * group->alpha(), above.interactable && group->interactable(),
          above.blocksRaycasts && group->blocksRaycasts()};
}

GroupState GroupStateOf(const GameObject& object) {
  GroupState state;
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    const GameObject& current = at->gameObject();
    const CanvasGroup* group = current.GetComponent<CanvasGroup>();
    state = Combine(state, group);
    if ((group && group->isActiveAndEnabled() && group->ignoreParentGroups()) || current.GetComponent<Canvas>()) break;
  }
  return state;
}

// Testing in the element's own space handles rotation and scale exactly. An element collapsed by a
// zero scale has no inverse and contains no pixel.
bool UiFrame::ContainsPixel(glm::vec2 pixel) const {
  const std::optional<UiAffine> fromPixels = toPixels.Inverse();
  return fromPixels && rect.Contains((*fromPixels)(pixel));
}

UiFrame CanvasFrame(const Canvas& canvas) { return {canvas.rect(), canvas.toPixels()}; }

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
  const RectTransform* rect = child.GetComponent<RectTransform>();
  const Placement placement = PlaceInParent(parent.rect, rect ? rect->layout() : kStretchLayout, child.transform());
  // The right-hand mapping applies first: from the child to its parent, then from the parent to
  // pixels.
  return {placement.rect, parent.toPixels * placement.toParent};
}

std::optional<UiFrame> FrameOf(const GameObject& object) {
  // Tested before the parent, so a nested canvas starts from its own frame and not from the one
  // around it.
  if (const Canvas* canvas = object.GetComponent<Canvas>()) return CanvasFrame(*canvas);
  const Transform* parent = object.transform().parent();
  if (!parent) return std::nullopt;
  const std::optional<UiFrame> parentFrame = FrameOf(parent->gameObject());
  if (!parentFrame) return std::nullopt;
  return ChildFrame(*parentFrame, object);
}

}  // namespace engine
