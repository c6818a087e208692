#pragma once

#include "platform/ui/canvas_group.h"

namespace tt {

// A window shown or hidden by its canvas group rather than by deactivation: seen, taking taps
// and blocking the screen below, or none of these.
void ShowCanvasGroup(engine::CanvasGroup& group, bool shown);

}  // namespace tt
