/*
 * Turns a pulse into SDL rumble on one game controller, which is looked up again at each pulse and
 * kept open between them. If the subsystem does not start, every pulse returns false.
 */
#include "platform/services/controller_rumble.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/log/log.h"

namespace engine {

ControllerRumble::ControllerRumble() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) log::Warning(std::string("Game controllers are unavailable, vibrations are only logged: ") + SDL_GetError());
}

ControllerRumble::~ControllerRumble() {
  // The controller has to be closed before the subsystem it belongs to shuts down.
  if (controller_) SDL_GameControllerClose(controller_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool ControllerRumble::Pulse(float strength, int milliseconds) {
  SDL_GameController* controller = Controller();
  if (!controller) return false;
  // Scales to SDL's 16-bit range: 0.5 gives 32767, and 2.0 is clamped to 65535.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  // A negative duration would wrap to a huge unsigned one, so it becomes 0.
  return SDL_GameControllerRumble(controller, level, level, static_cast<Uint32>(std::max(0, milliseconds))) == 0;
}

SDL_GameController* ControllerRumble::Controller() {
  if (!started_) return nullptr;
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
  // The old controller was unplugged; its handle is closed before another is sought.
  if (controller_) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  return controller_;
}

}  // namespace engine
