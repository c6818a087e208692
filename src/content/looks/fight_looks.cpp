#include "content/looks/fight_looks.h"

#include <glm/gtc/quaternion.hpp>

#include "content/looks/mesh_part.h"

namespace tt {
namespace {

void SetUpOnDemand(engine::ParticleSystem& particles, int maxParticles) {
  particles.loop = false;
  particles.playOnAwake = false;
  particles.rateOverTime = 0;
  particles.bursts.clear();
  particles.maxParticles = maxParticles;
  particles.Stop(true);
  particles.Emit(0);  // reserves room for maxParticles
}

}  // namespace

void SetUpClashSparks(engine::ParticleSystem& particles, glm::vec4 color) {
  particles.lifetime = 0.5f;
  particles.startSpeed = {2.5f, 6.0f};
  particles.shape = engine::ParticleShape::Sphere;
  particles.gravity = 8;
  particles.startSize = 0.3f;
  particles.sizeOverLife = {1, 0.3f};
  particles.startColor = color;
  particles.endColor = glm::mix(color, glm::vec4(1), 0.6f);
  SetUpOnDemand(particles, 160);
}

void SetUpClashFlash(engine::ParticleSystem& particles) {
  particles.lifetime = 0.22f;
  particles.startSpeed = {0, 0};
  particles.shape = engine::ParticleShape::Sphere;
  particles.gravity = 0;
  particles.startSize = 1.8f;
  particles.sizeOverLife = {0.4f, 1.3f};
  particles.startColor = {1, 1, 0.9f, 0.95f};
  particles.endColor = {1, 0.95f, 0.6f, 0};
  SetUpOnDemand(particles, 12);
}

void SetUpMergeSparks(engine::ParticleSystem& particles) {
  particles.lifetime = 0.6f;
  particles.startSpeed = {1.4f, 3.2f};
  particles.shape = engine::ParticleShape::Sphere;
  particles.gravity = 2.5f;
  particles.startSize = 0.3f;
  particles.sizeOverLife = {1, 0.25f};
  particles.startColor = {1, 0.8f, 0.1f, 1};
  particles.endColor = {1, 0.6f, 0.05f, 0.7f};
  SetUpOnDemand(particles, 96);
}

void SetUpFootstepDust(engine::ParticleSystem& particles) {
  particles.lifetime = 0.55f;
  particles.startSpeed = {0.15f, 0.45f};
  particles.shape = engine::ParticleShape::Cone;
  particles.coneAngle = 70;
  particles.gravity = -0.2f;  // drifts up
  particles.startSize = 0.17f;
  particles.sizeOverLife = {1, 2.6f};
  particles.startColor = {0.64f, 0.56f, 0.44f, 0.8f};
  particles.endColor = {0.76f, 0.7f, 0.6f, 0};
  SetUpOnDemand(particles, 64);
}

std::vector<engine::PartRef<engine::MeshRenderer>> BuildThrownFigure(engine::GameObject& root) {
  using engine::Mesh;
  const glm::vec4 white{1};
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
