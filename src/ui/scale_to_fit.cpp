/*
 * Recomputes one uniform scale in every late update from the element's size and its parent's,
 * leaving the scale alone when either rectangle is missing.
 */
#include "ui/scale_to_fit.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace tt {

void ScaleToFit::LateUpdate() {
  const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
  const engine::Transform* parent = transform().parent();
  const engine::RectTransform* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !parentRect) return;
  const glm::vec2 room = parentRect->rect().size;
  const glm::vec2 size = rect->sizeDelta();
  // Guards the divisions below.
  if (size.x <= 0 || size.y <= 0) return;
  // A 1000x1200 element in an 800x600 parent gets min(0.8, 0.5) = 0.5.
  const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, 1.0f);
  transform().SetLocalScale(glm::vec3(scale, scale, 1));
}

}  // namespace tt
