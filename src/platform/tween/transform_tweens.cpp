/*
 * Builds tweens from a Transform's getters and setters. The move, scale and rotate helpers pass
 * member function pointers to one template, which wraps them in a ValueDriver and hands that to
 * the Tweens system of the object's world; the punch helper does the same with a PunchDriver. No
 * value is read or written here: the driver calls the getter when the tween begins and the setter
 * as it advances.
 */
#include "platform/tween/transform_tweens.h"

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/punch_driver.h"
#include "platform/tween/tweens.h"

namespace engine {
namespace {

template <class T>
Tween& TransformTween(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T end,
                      float duration) {
  // The lambdas keep this raw pointer, so the object's Id must go along as the target: the tween
  // checks it before each advance and stops once the object is gone.
  Transform* t = &transform;
  GameObject& object = transform.gameObject();
  auto driver = std::make_unique<ValueDriver<T>>([t, get] { return (t->*get)(); },
                                                 [t, set](T value) { (t->*set)(value); }, end);
  return object.world().system<Tweens>().Create(std::move(driver), duration, object.Id());
}

}  // namespace

Tween& MoveTo(Transform& transform, glm::vec3 end, float duration) {
  return TransformTween(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

Tween& LocalMoveTo(Transform& transform, glm::vec3 end, float duration) {
  return TransformTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

Tween& ScaleTo(Transform& transform, glm::vec3 end, float duration) {
  return TransformTween(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

Tween& ScaleTo(Transform& transform, float end, float duration) {
  return ScaleTo(transform, glm::vec3(end), duration);
}

Tween& RotateTo(Transform& transform, glm::quat end, float duration) {
  return TransformTween(transform, &Transform::rotation, &Transform::SetRotation, end, duration);
}

Tween& LocalRotateTo(Transform& transform, glm::quat end, float duration) {
  return TransformTween(transform, &Transform::localRotation, &Transform::SetLocalRotation, end, duration);
}

Tween& PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  GameObject& object = transform.gameObject();
  auto driver = std::make_unique<PunchDriver>([t] { return t->localScale(); },
                                              [t](glm::vec3 scale) { t->SetLocalScale(scale); }, punch,
                                              vibrato, elasticity);
  // Linear replaces the tween's OutQuad default, which would space the swings unevenly in time.
  return object.world().system<Tweens>().Create(std::move(driver), duration, object.Id()).SetEase(Ease::Linear);
}

}  // namespace engine
