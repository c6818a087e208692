#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace tt {

// Switches all interface input off for a moment after a button press, so one tap cannot
// press twice or reach the next screen's buttons while it fades in.
class GUIEventSystemLock : public engine::Component {
 public:
  // The first one created; a later one destroys its own object.
  static GUIEventSystemLock* instance() { return _instance.Get(); }

  // Seconds of game time.
  float lockTimer = 0.2f;
  bool locked = false;

  void Awake() override;
  // Input never stays off for good when the lock goes, with a scene change for example.
  void OnDisable() override;

  // Input off for lockTimer seconds; a lock under way is not extended, and an inactive lock,
  // which could never end, does not lock.
  void LockForTime();
  void Unlock();

 private:
  static inline engine::Ref<GUIEventSystemLock> _instance;
};

}  // namespace tt
