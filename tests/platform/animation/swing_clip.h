#pragma once

#include <memory>

#include "platform/animation/animation_clip.h"
#include "platform/math/rotation.h"

namespace engine::testing {

// "Swing" turns the leg from 0 to 90 degrees about x over its 1 s and bobs the rig from 1 to 2 up.
inline std::shared_ptr<const AnimationClip> Swing() {
  constexpr glm::vec3 kX{1, 0, 0};
  return std::make_shared<const AnimationClip>(AnimationClip{
      "Swing", 1, true,
      {{"Rig/Leg", {{0, AngleAxis(0, kX)}, {1, AngleAxis(90, kX)}}, {}}, {"Rig", {}, {{0, {0, 1, 0}}, {1, {0, 2, 0}}}}}});
}

}  // namespace engine::testing
