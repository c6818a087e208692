/*
 * Sets up the visual effects around figures, routes, towers and a won stage. The particle
 * functions configure systems that the caller supplies, setting the timing and particle limits
 * directly and handing the rest of the appearance to ApplyLook. They differ mainly in what starts
 * them: the death burst waits for Play, while the others start when their object is shown. The
 * blood mark is the exception, being built from flat meshes instead of particles.
 */
#include "content/looks/effect_looks.h"

#include "content/looks/ground_layers.h"
#include "content/looks/mesh_part.h"
#include "content/looks/particle_look.h"
#include "content/looks/unit_models.h"
#include "platform/core/world.h"

namespace tt {

engine::GameObject& BuildBloodMark(engine::GameObject& root) {
  engine::GameObject& blood = root.world().CreateGameObject("Blood", &root.transform());
  const glm::vec4 dark = Rgb(125, 8, 14);
  // Drawn for a level-0 figure, spread on the ground as wide as figures are drawn.
  const float m = kFigureMagnification;
  // Half the height serves as both the centre and the vertical scale, because the cylinder mesh
  // reaches one unit above and below its middle. The mark therefore runs from 0 up to 0.008, the
  // level reserved for blood among the ground layers.
  const float half = ground::kBloodTop / 2;
  // The magnification goes into the parts and not into the parent, which leaves the parent's scale
  // free for animating the mark.
  AddPart(blood, "Splash", engine::Mesh::Cylinder, {{0, half, 0}, {0.42f * m, half, 0.36f * m}, {}}, dark);
  AddPart(blood, "Drop", engine::Mesh::Cylinder, {{0.2f * m, half, 0.12f * m}, {0.14f * m, half, 0.14f * m}, {}}, dark);
  blood.SetActive(false);
  return blood;
}

void SetUpDieParticle(engine::ParticleSystem& particles) {
  particles.duration = 0.5f;
  particles.loop = false;
  particles.playOnAwake = false;
  particles.rateOverTime = 0;
  // With no steady rate, this burst of 16 at time 0 is everything one Play emits.
  particles.bursts = {{0, 16}};
  // Sized for a level-0 figure as it is drawn.
  const float m = kFigureMagnification;
  // Speed, gravity and size all carry the magnification while the lifetime does not, so the burst
  // keeps its proportions and its timing if figures are drawn larger or smaller.
  ApplyLook(particles, {.lifetime = 0.45f,
                        .startSpeed = {1.2f * m, 2.6f * m},
                        .shape = engine::ParticleShape::Sphere,
                        .gravity = 6 * m,
                        .startSize = 0.11f * m,
                        .sizeOverLife = {1, 0.35f},
                        .startColor = {1, 1, 1, 1},
                        .endColor = {0.85f, 0.05f, 0.08f, 1}});
  // Room for two full bursts of 16.
  particles.maxParticles = 32;
  // An enabled system may already have started on the defaults.
  particles.Stop(true);
}

void BuildPerfectParticle(engine::GameObject& root) {
  AddPart(root, "Core", engine::Mesh::Sphere, {{}, glm::vec3(0.4f), {}}, Rgb(255, 220, 60));
  engine::ParticleSystem& trail = root.AddComponent<engine::ParticleSystem>();
  trail.duration = 1;
  trail.loop = true;
  trail.playOnAwake = true;
  trail.bursts.clear();
  trail.rateOverTime = 70;
  ApplyLook(trail, {.lifetime = 0.55f,
                    .startSpeed = {0.2f, 0.7f},
                    .shape = engine::ParticleShape::Sphere,
                    .startSize = 0.34f,
                    .sizeOverLife = {1, 0.15f},
                    .startColor = {1, 0.85f, 0.25f, 1},
                    .endColor = {1, 1, 0.9f, 0}});
  // At 70 particles a second living 0.55 seconds, about 39 are alive at once, so the limit does
  // not thin the trail. Raise it along with the rate or the lifetime.
  trail.maxParticles = 64;
}

// Both systems share their timing, and differ in rate and look. They are started only at the end,
// once everything is configured.
void SetUpTowerParticles(engine::ParticleSystem& rising, engine::ParticleSystem& glints) {
  for (engine::ParticleSystem* particles : {&rising, &glints}) {
    particles->duration = 2;
    particles->loop = true;
    particles->playOnAwake = true;
    particles->bursts.clear();
  }
  rising.rateOverTime = 6;
  ApplyLook(rising, {.lifetime = 1.4f,
                     .startSpeed = {0.4f, 0.8f},
                     .shape = engine::ParticleShape::Sphere,
                     .gravity = -0.9f,  // they float up
                     .startSize = 0.1f,
                     .sizeOverLife = {1, 0.2f},
                     .startColor = {1, 0.86f, 0.3f, 1},
                     .endColor = {1, 0.95f, 0.7f, 0}});
  // About 8 specks are alive at a time (6 a second for 1.4 seconds), well under this limit.
  rising.maxParticles = 24;

  glints.rateOverTime = 2.5f;
  ApplyLook(glints, {.lifetime = 1.8f,
                     .startSpeed = {0.15f, 0.35f},
                     .shape = engine::ParticleShape::Sphere,
                     .gravity = -0.2f,
                     .startSize = 0.22f,
                     .sizeOverLife = {0.4f, 1},
                     .startColor = {1, 1, 1, 1},
                     .endColor = {0.6f, 0.85f, 1, 0}});
  // Here 2.5 a second for 1.8 seconds gives 4 or 5 glints at a time.
  glints.maxParticles = 12;
  // Setting playOnAwake cannot help a system that is already awake, so an active one is started by
  // hand. An inactive one is left to start when it is shown.
  for (engine::ParticleSystem* particles : {&rising, &glints}) {
    if (particles->isActiveAndEnabled()) particles->Play();
  }
}

namespace {

// One burst when the object is shown, every particle counted in `count`.
void SetUpOneBurst(engine::ParticleSystem& particles, int count) {
  particles.duration = 0.6f;
  particles.loop = false;
  particles.playOnAwake = true;
  particles.rateOverTime = 0;
  particles.bursts = {{0, count}};
  // The limit equals the burst, so the whole burst fits and nothing is reserved beyond it.
  particles.maxParticles = count;
}

}  // namespace

void SetUpConfetti(engine::ParticleSystem& particles) {
  SetUpOneBurst(particles, 48);
  // The pieces live 0.75 seconds, longer than the system's duration of 0.6, so the object has to
  // stay until the later time for the confetti to finish.
  ApplyLook(particles, {.lifetime = 0.75f,
                        .startSpeed = {5.5f, 9},
                        .shape = engine::ParticleShape::Cone,
                        .coneAngle = 38,
                        .gravity = 11,
                        .startSize = 0.3f,
                        .sizeOverLife = {1, 0.7f},
                        .startColor = {0.2f, 0.45f, 1, 1},
                        .endColor = {0.95f, 0.97f, 1, 1}});
}

void SetUpSparks(engine::ParticleSystem& particles) {
  SetUpOneBurst(particles, 24);
  ApplyLook(particles, {.lifetime = 0.55f,
                        .startSpeed = {2, 4.5f},
                        .shape = engine::ParticleShape::Sphere,
                        .gravity = 3,
                        .startSize = 0.34f,
                        .sizeOverLife = {1, 0.2f},
                        .startColor = {1, 1, 0.85f, 1},
                        .endColor = {1, 0.8f, 0.2f, 0.6f}});
}

}  // namespace tt
