/*
 * Runs one thrown figure from Throw to Land. Throw resets the whole flight state, so a figure can
 * be thrown again while still in the air; Update then moves, spins and shrinks it until its time
 * is up.
 */
#include "presentation/knocked_figure.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace tt {
namespace {

constexpr float kTumbleDegreesPerSecond = 620.0f;
// The last part of the flight shrinks it to nothing.
constexpr float kShrinkFrom = 0.6f;

}  // namespace

void KnockedFigure::Throw(glm::vec3 from, glm::vec3 velocity, glm::vec4 color, float size) {
  for (std::size_t i = 0; i < Parts.size(); ++i) {
    if (Parts[i]) Parts[i]->color = i == 0 ? glm::mix(color, glm::vec4(1), 0.35f) : color;
  }
  _velocity = velocity;
  // Horizontal axis at right angles to the flight: a velocity of (0, 4, 5.5) gives +X, which tips
  // the top forwards along +Z. A purely vertical throw gives a zero vector that cannot be
  // normalized, hence the fallback.
  const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), velocity);
  _spinAxis = glm::length(across) > 1e-4f ? glm::normalize(across) : glm::vec3(1, 0, 0);
  _size = size;
  _elapsed = 0;
  _flying = true;
  engine::Transform& t = transform();
  t.SetPosition(from);
  t.SetRotation(glm::quat(1, 0, 0, 0));
  t.SetLocalScale(glm::vec3(size));
  ShowParts(true);
}

void KnockedFigure::Update() {
  if (!_flying) return;
  const float dt = world().time().deltaTime();
  _elapsed += dt;
  if (_elapsed >= kFlightSeconds) {
    Land();
    return;
  }
  engine::Transform& t = transform();
  _velocity.y -= kGravity * dt;
  glm::vec3 position = t.position() + _velocity * dt;
  const float lowest = kHalfHeight * _size * 0.5f;
  if (position.y < lowest) {  // skids along the ground once down
    position.y = lowest;
    _velocity.y = 0;
    // The clamp keeps a frame longer than 1/6 s from reversing the slide.
    _velocity *= std::max(0.0f, 1 - 6 * dt);
  }
  t.SetPosition(position);
  t.SetRotation(glm::angleAxis(glm::radians(kTumbleDegreesPerSecond * _elapsed), _spinAxis));
  const float life = _elapsed / kFlightSeconds;
  // Full size until 60% of the flight, then linear: at life 0.8 the factor is 1 - 0.2 / 0.4 = 0.5.
  const float shrink = life < kShrinkFrom ? 1 : 1 - (life - kShrinkFrom) / (1 - kShrinkFrom);
  t.SetLocalScale(glm::vec3(_size * shrink));
}

void KnockedFigure::Land() {
  _flying = false;
  ShowParts(false);
}

void KnockedFigure::ShowParts(bool show) {
  for (const engine::PartRef<engine::MeshRenderer>& part : Parts)
    if (part) part->SetEnabled(show);
}

}  // namespace tt
