#pragma once

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace tt {

class GDPRController;

// The consent window on a canvas of its own above every screen: the app icon, the consent text
// with its privacy-policy link, Agree and Decline, and the small button that reopens it. Built
// closed; the ads manager opens it once the ad service has started.
GDPRController& BuildConsentWindow(engine::World& world, engine::Transform& parent);

}  // namespace tt
