#pragma once

#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"

namespace tt {

// A flat dark-red splash lying on the ground under `root`, made hidden: it shows when its
// figure dies. Its object keeps a uniform scale of 1, so a death can grow it from 0 to its
// authored size by scaling it.
engine::GameObject& BuildBloodMark(engine::GameObject& root);

// A short burst of white specks turning red as they fly out and fall, started by Play; set up
// stopped, whether or not the system was already playing.
void SetUpDieParticle(engine::ParticleSystem& particles);

// The marker that runs along an accepted route: a bright golden ball under `root` leaving a trail
// of sparks that fade to white. The trail plays whenever root is shown.
void BuildPerfectParticle(engine::GameObject& root);

// Two slow sparkle effects around a tower while it waits to be chosen: golden specks that
// rise, and larger white glints that drift. They loop and play on their own.
void SetUpTowerParticles(engine::ParticleSystem& rising, engine::ParticleSystem& glints);

// A won stage's burst, over as soon as it is shown and gone with its object: blue and white
// confetti thrown up along the system's forward, and golden sparks all round.
void SetUpConfetti(engine::ParticleSystem& particles);
void SetUpSparks(engine::ParticleSystem& particles);

}  // namespace tt
