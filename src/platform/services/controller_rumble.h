#pragma once

#include "platform/services/haptics.h"

struct _SDL_GameController;

namespace engine {

// Pulses on the rumble motors of the first attached game controller. A controller plugged in
// later is found at the next pulse. Starts SDL's game controller subsystem, so only windowed runs
// make one.
class ControllerRumble final : public HapticsMotor {
 public:
  ControllerRumble();
  ControllerRumble(const ControllerRumble&) = delete;
  ControllerRumble& operator=(const ControllerRumble&) = delete;
  ~ControllerRumble() override;

  bool Pulse(float strength, int milliseconds) override;

 private:
  // The attached controller, opening the first one found; null when there is none.
  _SDL_GameController* Controller();

  bool started_ = false;
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
