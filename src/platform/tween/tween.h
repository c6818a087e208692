#pragma once

#include <functional>
#include <memory>

#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_driver.h"

namespace engine {

class Tweens;

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop goes on from the last one's end by the same change
};

// One running value animation, made by Tweens::To and Tweens::Create or by the helpers in
// transform_tweens.h and delayed_call.h, and owned by the world's Tweens. The setters return the
// tween so that setup chains; setup after the tween has started only changes what is ahead.
//
// A tween is removed once it completes or is killed: at once when that happens outside the
// tweens phase, at its end when it happens during it (in a setter or an OnComplete). Keep a
// Ref<Tween>, not a Tween&, past the line that made it.
class Tween final : public Object {
 public:
  Tween& SetEase(Ease ease);
  // loops: how many times to play; -1 (any negative) plays forever, 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Seconds (in the tween's own clock) before it reads its start value and begins to move.
  Tween& SetDelay(float seconds);
  // true: the tween follows unscaled time and keeps running while the game is paused by the
  // time scale; false (the default): game time.
  Tween& SetUpdate(bool realTime);
  // The object whose destruction stops this tween silently, without its setter or OnComplete.
  // The transform helpers set it to the transform's GameObject; their setters need it alive.
  Tween& SetTarget(ObjectId target);
  // Called once, after the final value is applied; an exception from it is logged.
  Tween& OnComplete(std::function<void()> callback);
  Tween& Pause();
  Tween& Play();

  // Stops the tween for good. With complete, it first jumps to its final value (reading its
  // start value now if its delay is not over) and calls OnComplete; an endless tween jumps to
  // the end of its current loop.
  void Kill(bool complete = false);

  // Neither completed nor killed; true while waiting out its delay and while paused.
  bool IsActive() const { return state_ == State::Active; }
  bool IsPlaying() const { return IsActive() && !paused_; }
  // Seconds played since the delay ended, over all loops.
  float Elapsed() const;
  // Seconds of all loops together, without the delay; infinity for an endless tween.
  float Duration() const;

 private:
  friend class Tweens;

  enum class State { Active, Completed, Killed };

  // driver may be null: such a tween only waits out its duration and calls OnComplete.
  Tween(Tweens& owner, std::unique_ptr<TweenDriver> driver, float duration, ObjectId target);

  void Advance(double seconds);
  bool TargetAlive() const;
  bool Begin();
  void ApplyAt(double loopProgress);
  void Complete();
  // Runs a driver call; an exception is logged and kills the tween.
  template <class Call>
  bool Drive(Call&& call);

  Tweens& owner_;
  std::unique_ptr<TweenDriver> driver_;
  std::function<void()> onComplete_;
  ObjectId target_;
  float duration_;
  float delay_ = 0;
  int loops_ = 1;
  int loop_ = 0;  // index of the loop playing now
  double delayElapsed_ = 0;
  double position_ = 0;  // seconds into the current loop
  Ease ease_ = Ease::OutQuad;
  LoopType loopType_ = LoopType::Restart;
  State state_ = State::Active;
  bool realTime_ = false;
  bool paused_ = false;
  bool begun_ = false;
};

}  // namespace engine
