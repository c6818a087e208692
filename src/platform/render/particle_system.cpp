/*
 * Ages and moves the live particles by game time, then emits new ones while playing. Update
 * simulates before it emits, so a particle it emits first moves a frame later. Once nothing plays
 * and no particle lives, Update goes idle until Play or Emit wakes it.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace engine {
namespace {

// Shorter cycles would make a long frame loop for ever.
constexpr float kShortestCycle = 0.001f;
constexpr float kCountSlack = 1e-4f;

}  // namespace

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  SetUpdateIdle(false);
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::quat rotation = t.rotation();
  // Equal steps along the axis cut equal areas from a sphere, so cosTheta is drawn evenly from
  // this up to 1: a 60 degree cone gives 0.5 to 1.
  const float cosCone = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    // Uniform over the sphere, or over the cap of it within the cone.
    const float cosTheta = shape == ParticleShape::Sphere ? 1 - 2 * NextRandom() : 1 - NextRandom() * (1 - cosCone);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * NextRandom();
    const glm::vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    const float speed = glm::mix(startSpeed.x, startSpeed.y, NextRandom());
    particles_.push_back({origin, rotation * local * speed, 0, lifetime});
  }
  if (!particles_.empty()) SetUpdateIdle(false);
}

float ParticleSystem::SizeAt(const Particle& particle) const {
  const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
  return startSize * glm::mix(sizeOverLife.x, sizeOverLife.y, life);
}

glm::vec4 ParticleSystem::ColorAt(const Particle& particle) const {
  const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
  return glm::mix(startColor, endColor, life);
}

void ParticleSystem::Awake() {
  // Each system its own stream, so effects never shift the game's seeded random numbers.
  randomState_ = (Id().index * 2654435761u) ^ 0x9e3779b9u;
  // Xorshift never leaves zero, so every number would be 0.
  if (randomState_ == 0) randomState_ = 1;
}

void ParticleSystem::OnEnable() {
  world().system<Renderer>().particles_.Add(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  world().system<Renderer>().particles_.Remove(*this);
  Stop(true);
}

void ParticleSystem::Update() {
  const float seconds = world().time().deltaTime();
  Simulate(seconds);
  if (playing_) RunEmission(seconds);
  // Nothing to move and nothing to emit until Play or Emit.
  if (!playing_ && particles_.empty()) SetUpdateIdle(true);
}

void ParticleSystem::Simulate(float seconds) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
      // The last particle fills the gap, and i stays put so that it is aged in this pass too.
      particle = particles_.back();
      particles_.pop_back();
      continue;
    }
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    ++i;
  }
}

void ParticleSystem::RunEmission(float seconds) {
  const float cycle = std::max(duration, kShortestCycle);
  if (emissionEnabled) {
    // Without loop only the time left counts: 4.99 s into a 5 s cycle, a 0.02 s frame adds 0.01 s
    // of emission.
    rateCarry_ += std::max(rateOverTime, 0.0f) * (loop ? seconds : std::min(seconds, cycle - cycleTime_));
    // Sums of frame times fall a hair short of round numbers; that must not cost a particle.
    const float whole = std::floor(rateCarry_ + kCountSlack);
    // At 10 a second, 0.016 s frames add 0.16 each; the seventh reaches 1.12, emits one and keeps
    // 0.12.
    rateCarry_ -= whole;
    Emit(static_cast<int>(whole));
  }
  float from = cycleTime_;
  float to = from + seconds;
  // With a cycle of 2 at 1.9, a frame of 0.3 covers [1.9, 2), then [0, 0.2).
  while (to >= cycle) {
    FireBursts(from, cycle);
    if (!loop) {
      playing_ = false;
      cycleTime_ = cycle;
      return;
    }
    from = 0;
    to -= cycle;
  }
  FireBursts(from, to);
  cycleTime_ = to;
}

void ParticleSystem::FireBursts(float from, float to) {
  if (!emissionEnabled) return;
  for (const ParticleBurst& burst : bursts) {
    // Half-open ranges meet without overlap, so a burst on a frame boundary fires once; one at the
    // cycle's very end never does.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

float ParticleSystem::NextRandom() {
  // xorshift32
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  // The top 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(randomState_ >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
