#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/render/render_list.h"

namespace engine {

// `count` particles at once, `time` seconds into each emission cycle.
struct ParticleBurst {
  float time;
  int count;
};

// Where new particles head: any direction, or within `coneAngle` of the object's forward (+Z).
enum class ParticleShape : std::uint8_t { Sphere, Cone };

struct Particle {
  glm::vec3 position;  // world space: particles stay where they were emitted when the object moves
  glm::vec3 velocity;  // world units per second
  float age;           // seconds
  float lifetime;      // seconds, fixed at birth
};

// Particles simulated on the CPU in Update by game time, headless too, and drawn as soft round
// camera-facing quads. Settings are read every frame, so they may change while playing.
//
// While playing, each cycle of `duration` seconds emits `rateOverTime` particles a second and
// fires its bursts; without `loop`, playing ends after one cycle. Emitted particles live out
// their lifetime whatever happens to emission. At most `maxParticles` are alive; emission beyond
// that is dropped.
class ParticleSystem final : public Component {
 public:
  float duration = 5;  // seconds per cycle
  bool loop = true;
  bool playOnAwake = true;  // starts playing whenever enabled
  bool emissionEnabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;

  float lifetime = 5;               // seconds
  glm::vec2 startSpeed{5, 5};       // world units per second, picked uniformly in [x, y]
  ParticleShape shape = ParticleShape::Cone;
  float coneAngle = 25;             // degrees from the axis
  float gravity = 0;                // world units per second squared, downwards (-Y)
  float startSize = 1;              // world units across
  glm::vec2 sizeOverLife{1, 1};     // factors on startSize at birth and at the end of life
  glm::vec4 startColor{1};
  glm::vec4 endColor{1};            // blended from startColor over each particle's life
  int maxParticles = 1000;

  // Starts a new cycle from its beginning; does nothing while already playing.
  void Play();
  // Ends emission; with `clear` the live particles go too, otherwise they live out their time.
  // Disabling the component stops and clears it.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }
  // A particle's size and colour at its age.
  float SizeAt(const Particle& particle) const;
  glm::vec4 ColorAt(const Particle& particle) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class RenderList<ParticleSystem>;

  void Simulate(float seconds);
  // Rate and bursts over the next `seconds` of the cycle, wrapping into new cycles when looping.
  void RunEmission(float seconds);
  // The bursts due in [from, to) of a cycle.
  void FireBursts(float from, float to);
  float NextRandom();  // uniform in [0, 1)

  std::vector<Particle> particles_;
  float cycleTime_ = 0;
  float rateCarry_ = 0;  // a fraction of a particle left over from earlier frames
  std::uint32_t randomState_ = 1;
  bool playing_ = false;
  int renderSlot_ = -1;
};

}  // namespace engine
