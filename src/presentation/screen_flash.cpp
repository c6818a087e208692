/*
 * Drives the overlay's alpha from the remaining fade time, which Flash fills and Update runs down.
 */
#include "presentation/screen_flash.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace tt {

void ScreenFlash::Start() {
  // A flash requested before Start is already running and must not be hidden.
  if (_remaining <= 0) Show(0);
}

void ScreenFlash::Update() {
  if (_remaining <= 0) return;
  _remaining -= world().time().unscaledDeltaTime();
  // With the defaults, 0.06 s left gives 0.25 * 0.06 / 0.12 = 0.125.
  Show(PeakAlpha * std::max(_remaining, 0.0f) / FadeSeconds);
}

void ScreenFlash::Flash() {
  if (FadeSeconds <= 0) return;
  _remaining = FadeSeconds;
  Show(PeakAlpha);
}

void ScreenFlash::Show(float alpha) {
  engine::Image* overlay = Overlay.Get();
  if (!overlay) return;
  overlay->SetEnabled(alpha > 0);
  glm::vec4 color = overlay->color();
  color.a = alpha;
  overlay->SetColor(color);
}

}  // namespace tt
