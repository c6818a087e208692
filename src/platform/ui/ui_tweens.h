#pragma once

#include <glm/glm.hpp>

#include "platform/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface elements, owned by the world's Tweens and targeted at the component
// they change, so that destroying it (or its object) stops them and KillAll(component.Id())
// kills them. Each reads its start value when its delay is over.

Tween& AnchorMoveTo(RectTransform& rect, glm::vec2 end, float duration);
// The canvas group's alpha: the opacity of a whole subtree.
Tween& FadeTo(CanvasGroup& group, float alpha, float duration);
// The alpha of one graphic's colour.
Tween& FadeTo(Graphic& graphic, float alpha, float duration);
Tween& ColorTo(Graphic& graphic, glm::vec4 color, float duration);
Tween& FillTo(Image& image, float amount, float duration);

}  // namespace engine
