#pragma once

#include "flow/singleton_behaviour.h"
#include "foundation/once_in_seconds.h"

namespace tt {

// Short vibrations through the haptics service. Every request is dropped while the player's
// haptics setting is off, read at each request.
class HapticsManager : public SingletonBehaviour<HapticsManager> {
 public:
  void PlayGuiHaptic();
  // The arguments say what caused the vibration; every one is the same light pulse.
  void PlayImpactVibrations(int impact);
  void PlayMergeVibrations(int level);
  void PlayWinVibrations();
  // At most one per 0.1 s of game time, counted only while haptics are on.
  void PlayUnitDieVibrations();

 private:
  static bool HapticsOn();
  static void Light();

  OnceInSeconds _unitDieTimer{0.1f};
};

}  // namespace tt
