#pragma once

#include "platform/ui/world_label.h"

namespace engine {

// World points to window pixels through whichever camera is Camera::main() at the time, so
// labels keep up with a camera that moves or is replaced; no pixel while there is none.
WorldLabel::Projector MainCameraProjector();

}  // namespace engine
