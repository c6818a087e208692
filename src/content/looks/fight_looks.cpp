/*
 * Prepares the particle systems used for clashes, merges and marching, and builds a small
 * jointless figure from mesh parts. Each particle function first applies its look and then calls
 * SetUpOnDemand, which turns off every automatic source of particles and leaves the system
 * stopped. After that, particles appear only when other code emits them. The limits are totals per
 * system, shared by all the effects it is showing at once.
 */
#include "content/looks/fight_looks.h"

#include <glm/gtc/quaternion.hpp>

#include "content/looks/mesh_part.h"
#include "content/looks/particle_look.h"

namespace tt {
namespace {

void SetUpOnDemand(engine::ParticleSystem& particles, int maxParticles) {
  particles.loop = false;
  particles.playOnAwake = false;
  particles.rateOverTime = 0;
  particles.bursts.clear();
  particles.maxParticles = maxParticles;
  // Halts a system that may already be running on earlier settings.
  particles.Stop(true);
  // This must follow the assignment of maxParticles, or the room would be made for the previous
  // limit.
  particles.Emit(0);  // reserves room for maxParticles
}

}  // namespace

// The end colour lies 60% of the way to white, so pure red (1, 0, 0) ends as (1, 0.6, 0.6) and
// still hints at its army.
void SetUpClashSparks(engine::ParticleSystem& particles, glm::vec4 color) {
  ApplyLook(particles, {.lifetime = 0.5f,
                        .startSpeed = {2.5f, 6.0f},
                        .shape = engine::ParticleShape::Sphere,
                        .gravity = 8,
                        .startSize = 0.3f,
                        .sizeOverLife = {1, 0.3f},
                        .startColor = color,
                        .endColor = glm::mix(color, glm::vec4(1), 0.6f)});
  SetUpOnDemand(particles, 160);
}

void SetUpClashFlash(engine::ParticleSystem& particles) {
  // With zero speed the disc stays where it was emitted, and only its size and colour change.
  ApplyLook(particles, {.lifetime = 0.22f,
                        .startSpeed = {0, 0},
                        .shape = engine::ParticleShape::Sphere,
                        .startSize = 1.8f,
                        .sizeOverLife = {0.4f, 1.3f},
                        .startColor = {1, 1, 0.9f, 0.95f},
                        .endColor = {1, 0.95f, 0.6f, 0}});
  SetUpOnDemand(particles, 12);
}

void SetUpMergeSparks(engine::ParticleSystem& particles) {
  ApplyLook(particles, {.lifetime = 0.6f,
                        .startSpeed = {1.4f, 3.2f},
                        .shape = engine::ParticleShape::Sphere,
                        .gravity = 2.5f,
                        .startSize = 0.3f,
                        .sizeOverLife = {1, 0.25f},
                        .startColor = {1, 0.8f, 0.1f, 1},
                        .endColor = {1, 0.6f, 0.05f, 0.7f}});
  SetUpOnDemand(particles, 96);
}

void SetUpFootstepDust(engine::ParticleSystem& particles) {
  ApplyLook(particles, {.lifetime = 0.55f,
                        .startSpeed = {0.15f, 0.45f},
                        .shape = engine::ParticleShape::Cone,
                        .coneAngle = 70,
                        .gravity = -0.2f,  // drifts up
                        .startSize = 0.17f,
                        .sizeOverLife = {1, 2.6f},
                        .startColor = {0.64f, 0.56f, 0.44f, 0.8f},
                        .endColor = {0.76f, 0.7f, 0.6f, 0}});
  SetUpOnDemand(particles, 64);
}

// The braced list is evaluated from left to right, so the parts are created in the same order as
// they are returned. The head's top is at 0.25 and the feet are at -0.25, which makes a spin about
// root turn the figure around its middle.
std::vector<engine::PartRef<engine::MeshRenderer>> BuildThrownFigure(engine::GameObject& root) {
  using engine::Mesh;
  const glm::vec4 white{1};
  // A positive turn about z swings the lower end of a capsule towards +x. The right arm uses it as
  // it is and the left arm uses the inverse, so both hands point away from the body.
  const glm::quat armTilt = glm::angleAxis(glm::radians(35.0f), glm::vec3(0, 0, 1));
  return {
      AddPart(root, "Head", Mesh::Sphere, {{0, 0.185f, 0}, glm::vec3(0.13f), {}}, white),
      AddPart(root, "Torso", Mesh::Capsule, {{0, 0.03f, 0}, {0.12f, 0.1f, 0.09f}, {}}, white),
      AddPart(root, "ArmL", Mesh::Capsule, {{-0.1f, 0.04f, 0}, {0.045f, 0.08f, 0.045f}, glm::inverse(armTilt)}, white),
      AddPart(root, "ArmR", Mesh::Capsule, {{0.1f, 0.04f, 0}, {0.045f, 0.08f, 0.045f}, armTilt}, white),
      AddPart(root, "LegL", Mesh::Capsule, {{-0.035f, -0.15f, 0}, {0.05f, 0.1f, 0.05f}, {}}, white),
      AddPart(root, "LegR", Mesh::Capsule, {{0.035f, -0.15f, 0}, {0.05f, 0.1f, 0.05f}, {}}, white),
  };
}

}  // namespace tt
