#pragma once

#include <memory>

#include "platform/animation/animation_clip.h"

namespace tt {

// The animator states the units' movement asks for.
inline constexpr const char* kRunState = "metarig_Run";
inline constexpr const char* kIdleState = "metarig_Idle";

// Clips of the stickman rig, made once and shared by every stickman. The run swings legs and
// arms against each other and bobs the hips twice a stride; the idle breathes through the
// chest, head and arms.
std::shared_ptr<const engine::AnimationClip> StickmanRunClip();
std::shared_ptr<const engine::AnimationClip> StickmanIdleClip();

}  // namespace tt
