#pragma once

#include "platform/ui/world_label.h"

namespace engine {

// World points to window pixels through whichever camera is Camera::main() at the time, so
// labels keep up with a camera that moves or is replaced; no pixel while there is none.
WorldLabel::Projector MainCameraProjector();
// Pixels per world unit at a point through Camera::main() at the time, for labels that keep
// their size in the world.
WorldLabel::Sizer MainCameraSizer();

}  // namespace engine
