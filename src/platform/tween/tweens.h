#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/value_driver.h"

namespace engine {

// What Tweens::To animates: numbers and vectors (colours are vec4).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4>;

// The world's running tweens (world.system<Tweens>()). Every frame, in the tweens phase, each
// one advances by the frame's game time, or by its unscaled time when set to real time.
// A tween made during a frame before that phase already moves in that frame; one made during
// the phase (in a setter or an OnComplete) first moves in the next. Making a tween allocates;
// advancing them does not.
class Tweens final : public WorldSystem {
 public:
  explicit Tweens(World& world);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens() override;

  // Starts a tween of `duration` seconds per loop that drives `driver` (with a null driver, it
  // only waits). A tween of zero duration completes in its first frame after the delay.
  Tween& Create(std::unique_ptr<TweenDriver> driver, float duration, ObjectId target = {});

  // Animates any value from the getter's reading at the start to `end`: the base of one-liners
  // such as a UI fade. Give as target the object the getter and setter reach, so that its
  // destruction stops the tween.
  template <TweenValue T>
  Tween& To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
            T end, float duration, ObjectId target = {}) {
    return Create(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end), duration, target);
  }

  // Kills every tween of a target, as Tween::Kill does; those made meanwhile (by OnComplete
  // callbacks) live on.
  void KillAll(ObjectId target, bool complete = false);

  // Tweens neither completed nor killed.
  int Count() const;

 private:
  friend class Tween;

  // Held while tween code calls out, so that nothing is freed that a caller still stands in.
  class Busy {
   public:
    explicit Busy(Tweens& tweens) : tweens_(tweens) { ++tweens_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { --tweens_.busy_; }

   private:
    Tweens& tweens_;
  };

  void Advance();
  // Frees the completed and killed tweens, unless tween code is running.
  void Sweep();

  World& world_;
  HookId hook_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  int busy_ = 0;
  bool anyEnded_ = false;
};

}  // namespace engine
