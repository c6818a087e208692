#include "platform/services/haptics.h"

#include "platform/log/log.h"

namespace engine {

void Haptics::LightImpact() {
  ++lightImpacts_;
  log::Info("Haptic light impact");
}

void Haptics::Success() {
  ++successes_;
  log::Info("Haptic success");
}

}  // namespace engine
