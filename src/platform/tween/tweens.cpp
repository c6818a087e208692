#include "platform/tween/tweens.h"

#include <algorithm>

namespace engine {

Tweens::Tweens(World& world) : world_(world) {
  hook_ = world_.hooks().Add(FramePhase::Tweens, [this] { Advance(); });
}

Tweens::~Tweens() { world_.hooks().Remove(hook_); }

Tween& Tweens::Create(std::unique_ptr<TweenDriver> driver, float duration, ObjectId target) {
  tweens_.push_back(std::unique_ptr<Tween>(new Tween(*this, std::move(driver), duration, target)));
  return *tweens_.back();
}

void Tweens::KillAll(ObjectId target, bool complete) {
  {
    Busy busy(*this);
    // By index and up to the count at the call: callbacks may add tweens and move the vector.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      Tween& tween = *tweens_[i];
      if (tween.target_ == target) tween.Kill(complete);
    }
  }
  Sweep();
}

int Tweens::Count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->IsActive(); }));
}

void Tweens::Advance() {
  {
    Busy busy(*this);
    const Time& time = world_.time();
    const float gameSeconds = time.deltaTime();
    const float realSeconds = time.unscaledDeltaTime();
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      Tween& tween = *tweens_[i];
      tween.Advance(tween.realTime_ ? realSeconds : gameSeconds);
    }
  }
  Sweep();
}

void Tweens::Sweep() {
  if (busy_ > 0 || !anyEnded_) return;
  anyEnded_ = false;
  Busy busy(*this);
  // A freed tween's callbacks may own objects whose destructors start tweens: go by index and
  // re-read the size.
  size_t kept = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i]->IsActive()) {
      if (kept != i) tweens_[kept] = std::move(tweens_[i]);
      ++kept;
    } else {
      tweens_[i].reset();
    }
  }
  tweens_.resize(kept);
}

}  // namespace engine
