#pragma once

#include "flow/singleton_behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace tt {

// One full-screen overlay that flashes white and fades out. A new flash restarts the one
// running, so there is never more than one. While idle the overlay's image is off and draws
// nothing; the object stays active so that the flash can be found.
class ScreenFlash : public SingletonBehaviour<ScreenFlash> {
 public:
  engine::PartRef<engine::Image> Overlay;
  float PeakAlpha = 0.25f;
  float FadeSeconds = 0.12f;  // real time, so a sped-up or frozen game flashes alike

  void Start() override;
  void Update() override;

  void Flash();
  bool IsFlashing() const { return _remaining > 0; }

 private:
  void Show(float alpha);

  float _remaining = 0;  // seconds of the fade still to run
};

}  // namespace tt
