/*
 * Turns the screen's safe area into anchor fractions once, and does nothing on an object without a
 * RectTransform.
 */
#include "presentation/kz_safe_area_panel.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace tt {

void KZ_SafeAreaPanel::Start() {
  engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Screen& screen = world().system<engine::Screen>();
  const glm::vec2 size(screen.size());
  const engine::Screen::SafeArea area = screen.safeArea();
  // An area at (0, 100) sized 1000 by 1900 on a 1000 by 2000 screen gives anchors (0, 0.05) and
  // (1, 1).
  rect->SetAnchors(area.position / size, (area.position + area.size) / size);
}

}  // namespace tt
