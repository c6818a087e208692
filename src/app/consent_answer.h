#pragma once

#include "app/options/options.h"
#include "platform/core/frame_hooks.h"

namespace engine {
class World;
}

namespace tt {

// Answers the consent window as soon as it opens, the way the player's tap would, for
// unattended runs given --consent.
class ConsentAnswer {
 public:
  ConsentAnswer(engine::World& world, Consent answer);
  ~ConsentAnswer();
  ConsentAnswer(const ConsentAnswer&) = delete;
  ConsentAnswer& operator=(const ConsentAnswer&) = delete;

 private:
  engine::World& world_;
  engine::HookId hook_;
};

}  // namespace tt
