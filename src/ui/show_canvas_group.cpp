/*
 * Sets a canvas group's opacity, interactivity and raycast blocking together from one flag.
 */
#include "ui/show_canvas_group.h"

namespace tt {

void ShowCanvasGroup(engine::CanvasGroup& group, bool shown) {
  group.SetAlpha(shown ? 1.0f : 0.0f);
  group.SetInteractable(shown);
  group.SetBlocksRaycasts(shown);
}

}  // namespace tt
