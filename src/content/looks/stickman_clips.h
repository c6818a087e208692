#pragma once

#include <memory>

#include "platform/animation/animation_clip.h"
#include "units/unit_movement.h"

namespace tt {

// Clips of the stickman rig, made once and shared by every stickman. The run swings legs and
// arms against each other and bobs the hips twice a stride; the idle breathes through the
// chest, head and arms.
const std::shared_ptr<const engine::AnimationClip>& StickmanRunClip();
const std::shared_ptr<const engine::AnimationClip>& StickmanIdleClip();

}  // namespace tt
