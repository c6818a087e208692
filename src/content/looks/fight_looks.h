#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace tt {

// The shared emitters of fights, merges and marching. Each is set up stopped, emitting only when
// asked to (ParticleSystem::Emit), with room for all its particles made now.

// Chunky sparks flying out of a clash in one army's colour, fading to white.
void SetUpClashSparks(engine::ParticleSystem& particles, glm::vec4 color);
// One bright white disc that swells and fades where two fighters meet.
void SetUpClashFlash(engine::ParticleSystem& particles);
// Golden sparkles bursting out of a merge.
void SetUpMergeSparks(engine::ParticleSystem& particles);
// Soft light-brown puffs that rise a little and fade; the system's +Z must point up.
void SetUpFootstepDust(engine::ParticleSystem& particles);

// A plain stickman 0.5 units tall around its middle, built under `root`: head first, then
// torso, arms and legs, to be tinted by whoever throws it.
std::vector<engine::PartRef<engine::MeshRenderer>> BuildThrownFigure(engine::GameObject& root);

}  // namespace tt
