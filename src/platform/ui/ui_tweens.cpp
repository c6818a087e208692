/*
 * Builds tweens from a getter, a setter, an end value and a duration, and hands them to the Tweens
 * of the component's world. TweenOf does this for properties with a matching getter and setter; a
 * graphic's alpha is only part of its colour, so that fade has its own callbacks.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// T must come out the same from the getter, the setter and the end value, so a setter taking a
// const reference would not compile here. Both members must be declared in Target itself, because
// a pointer to an inherited member carries the base's type.
template <TweenValue T, class Target>
Tween& TweenOf(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float duration) {
  // The callbacks keep this raw pointer after the call returns and do not own the target; the Id
  // passed with them ties the tween to the component.
  Target* t = &target;
  return target.world().template system<Tweens>().template To<T>([t, get] { return (t->*get)(); },
                                                                  [t, set](T value) { (t->*set)(value); }, end,
                                                                  duration, target.Id());
}

}  // namespace

Tween& AnchorMoveTo(RectTransform& rect, glm::vec2 end, float duration) {
  return TweenOf(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween& FadeTo(CanvasGroup& group, float alpha, float duration) {
  return TweenOf(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween& FadeTo(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return graphic.world().system<Tweens>().To<float>(
      [g] { return g->color().a; },
      [g](float value) {
        // Reads the current colour at every step and replaces only its alpha, so a change of red,
        // green or blue during the fade is kept.
        glm::vec4 color = g->color();
        color.a = value;
        g->SetColor(color);
      },
      alpha, duration, graphic.Id());
}

Tween& ColorTo(Graphic& graphic, glm::vec4 color, float duration) {
  return TweenOf(graphic, &Graphic::color, &Graphic::SetColor, color, duration);
}

Tween& FillTo(Image& image, float amount, float duration) {
  return TweenOf(image, &Image::fillAmount, &Image::SetFillAmount, amount, duration);
}

}  // namespace engine
