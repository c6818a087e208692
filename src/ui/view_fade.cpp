/*
 * Finds a panel's view by searching each child's subtree in turn, and runs one replaceable opacity
 * tween on a view.
 */
#include "ui/view_fade.h"

#include <utility>

#include "platform/core/transform.h"
#include "platform/ui/ui_tweens.h"

namespace tt {

engine::CanvasGroup* FirstCanvasGroupBelow(engine::GameObject& root) {
  engine::Transform& transform = root.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    engine::GameObject& child = transform.GetChild(i).gameObject();
    if (auto* found = child.GetComponentInChildren<engine::CanvasGroup>(true)) return found;
  }
  return nullptr;
}

void ViewFade::Start(engine::CanvasGroup& view, float alpha, float seconds, bool realTime,
                     std::function<void()> onEnd) {
  // Must come before `_tween` is overwritten: the old fade could no longer be reached through it
  // and would run on beside the new one.
  Stop();
  _tween = engine::FadeTo(view, alpha, seconds).SetUpdate(realTime).OnComplete(std::move(onEnd));
}

void ViewFade::Stop() {
  if (engine::Tween* running = _tween.Get()) running->Kill();
  _tween.Reset();
}

}  // namespace tt
