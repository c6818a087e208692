/*
 * Answers a kill through the camera shake and screen flash singletons, skipping either one that
 * has no instance.
 */
#include "presentation/kill_shake.h"

#include "presentation/camera_shake.h"
#include "presentation/screen_flash.h"

namespace tt {

void PlayKillShake(int killerLevel) {
  const bool heavy = killerLevel > 2;
  if (CameraShake* shake = CameraShake::instance()) {
    if (heavy) {
      shake->Shake();
    } else {
      shake->SmallShake();
    }
  }
  if (!heavy) return;
  if (ScreenFlash* flash = ScreenFlash::instance()) flash->Flash();
}

}  // namespace tt
