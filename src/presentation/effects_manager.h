#pragma once

#include "flow/singleton_behaviour.h"
#include "foundation/once_in_seconds.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/camera_impulse_source.h"

namespace tt {

// Hit effects: a camera impulse and a freeze-frame. Starting the scene also resets the game's
// time scale, which a frozen frame or a large army may have left raised or at 0.
class EffectsManager : public SingletonBehaviour<EffectsManager> {
 public:
  engine::Ref<engine::CameraImpulseSource> Shake;

  void Start() override;

  // An impulse and 0.06 s of real time with the game stopped; at most once per 0.2 s of real time.
  void FreezeFrame();
  void DEBUG_Shake();

 private:
  engine::Routine Freeze();

  OnceInSeconds _freezeFrameTime{0.2f, false};
};

}  // namespace tt
