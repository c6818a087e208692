/*
 * Plays one tween: it waits out the delay, turns elapsed seconds into a loop index and a position
 * within that loop, and passes the eased result to the driver. Advance is the per-frame path and
 * Kill the early exit; both may go through Begin, which reads the start value once, and end in
 * Complete. Ending only sets the state and the owner's anyEnded_ flag. Tweens::Sweep frees the
 * memory later, so the object outlives its own running calls.
 */
#include "platform/tween/tween.h"

#include <exception>
#include <limits>
#include <string>

#include "platform/log/log.h"
#include "platform/tween/tweens.h"

namespace engine {
namespace {

// Sums of 1/60 s frames drift by a few ulps; a loop counts as over within this margin.
constexpr double kClockTolerance = 1e-6;

}  // namespace

template <class Call>
bool Tween::Drive(Call&& call) {
  // A tween without a driver counts as a success, so it takes the same path through delay, loops
  // and completion.
  if (!driver_) return true;
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    log::Error("Exception in a tween's getter or setter, tween killed: " + std::string(error.what()));
  } catch (...) {
    log::Error("Unknown exception in a tween's getter or setter, tween killed");
  }
  // This overwrites even Completed, which is how Complete learns that the final setter call threw.
  state_ = State::Killed;
  owner_.anyEnded_ = true;
  return false;
}

Tween::Tween(Tweens& owner, std::unique_ptr<TweenDriver> driver, float duration, ObjectId target)
    : owner_(owner), driver_(std::move(driver)), target_(target), duration_(duration > 0 ? duration : 0) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::SetTarget(ObjectId target) {
  target_ = target;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::Pause() {
  paused_ = true;
  return *this;
}

Tween& Tween::Play() {
  paused_ = false;
  return *this;
}

float Tween::Elapsed() const {
  return static_cast<float>(loop_ * static_cast<double>(duration_) + position_);
}

float Tween::Duration() const {
  return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  Tweens& owner = owner_;
  {
    // Keeps a nested Sweep from freeing this tween during its callbacks. The scope must close
    // before the Sweep below, which does nothing while busy_ is above zero.
    Tweens::Busy busy(owner);
    if (complete && TargetAlive() && Begin()) {
      Complete();
    } else {
      state_ = State::Killed;
      owner.anyEnded_ = true;
    }
  }
  owner.Sweep();  // may free this tween
}

void Tween::Advance(double seconds) {
  if (!IsActive()) return;
  if (!TargetAlive()) {
    state_ = State::Killed;
    owner_.anyEnded_ = true;
    return;
  }
  if (paused_) return;
  if (!begun_) {
    delayElapsed_ += seconds;
    if (delayElapsed_ + kClockTolerance < delay_) return;
    // What the frame had left after the delay already counts as play.
    seconds = delayElapsed_ > delay_ ? delayElapsed_ - delay_ : 0;
    if (!Begin()) return;
  }
  position_ += seconds;
  // A long frame may cross several loops: with a duration of 1 and three loops, position 2.5
  // becomes loop_ 2 at 0.5. A zero duration always enters and completes here, even when endless,
  // so the division below never sees zero.
  while (position_ + kClockTolerance >= duration_) {
    if (duration_ == 0 || (loops_ >= 0 && loop_ + 1 >= loops_)) {
      Complete();
      return;
    }
    ++loop_;
    // The tolerance can end a loop slightly early, so the remainder is held at zero.
    position_ = position_ > duration_ ? position_ - duration_ : 0;
    if (loopType_ == LoopType::Incremental && !Drive([&] { driver_->NextIncrement(); })) return;
  }
  ApplyAt(position_ / duration_);
}

bool Tween::TargetAlive() const { return target_ == ObjectId{} || Object::Find(target_) != nullptr; }

bool Tween::Begin() {
  if (begun_) return true;
  // Set before the getter runs, so that a Kill from inside it does not read the start again.
  begun_ = true;
  return Drive([&] { driver_->Begin(); }) && IsActive();  // the getter may kill it
}

void Tween::ApplyAt(double loopProgress) {
  const bool backwards = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
  const float progress = static_cast<float>(backwards ? 1 - loopProgress : loopProgress);
  Drive([&] { driver_->Apply(Evaluate(ease_, progress)); });
}

void Tween::Complete() {
  // Set first, so that a Kill from the final setter call or from OnComplete does nothing.
  state_ = State::Completed;
  owner_.anyEnded_ = true;
  // A jump to the end must still make the skipped shifts: 0 to 10 over three loops, completed
  // during the first, shifts twice and ends at 30.
  if (loopType_ == LoopType::Incremental && loops_ > 0) {
    for (; loop_ + 1 < loops_; ++loop_) {
      if (!Drive([&] { driver_->NextIncrement(); })) return;
    }
  }
  if (loops_ > 0) loop_ = loops_ - 1;
  position_ = duration_;
  ApplyAt(1);
  if (state_ == State::Killed) return;  // the setter threw
  if (!onComplete_) return;
  try {
    onComplete_();
  } catch (const std::exception& error) {
    log::Error("Exception in a tween's OnComplete: " + std::string(error.what()));
  } catch (...) {
    log::Error("Unknown exception in a tween's OnComplete");
  }
}

}  // namespace engine
