#pragma once

#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

namespace tt {

// The first canvas group on a descendant of `root` (not on `root` itself), inactive ones
// included, depth first in child order; null when there is none. A panel's view lives below
// it so that hiding the view never deactivates the panel.
engine::CanvasGroup* FirstCanvasGroupBelow(engine::GameObject& root);

// One view's opacity fade at a time. A new fade replaces the running one, whose end step is
// dropped: a screen shown again while it fades out must not be switched off when that old
// fade would have ended.
class ViewFade {
 public:
  // Fades `view` from its current opacity to `alpha` over `seconds` (of unscaled time with
  // realTime, else game time), then calls `onEnd`, unless the view goes first.
  void Start(engine::CanvasGroup& view, float alpha, float seconds, bool realTime, std::function<void()> onEnd);
  // Ends the running fade where it is, without its end step.
  void Stop();

 private:
  engine::Ref<engine::Tween> _tween;
};

}  // namespace tt
