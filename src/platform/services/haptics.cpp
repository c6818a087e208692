#include "platform/services/haptics.h"

#include "platform/log/log.h"

namespace engine {

void Haptics::LightImpact() {
  ++lightImpacts_;
  Pulse(0.35f, 40, "Haptic light impact");
}

void Haptics::Success() {
  ++successes_;
  Pulse(0.8f, 180, "Haptic success");
}

void Haptics::Pulse(float strength, int milliseconds, const char* line) {
  if (motor_ && motor_->Pulse(strength, milliseconds)) return;
  // Debug: a march of thousands pulses many times a second, which would bury the log.
  log::Debug(line);
}

}  // namespace engine
