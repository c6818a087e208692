#include "units/visual_bounce.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace tt {
namespace {

float Duration(VisualBounce::Kind kind) {
  return kind == VisualBounce::Kind::PopIn ? VisualBounce::kPopInSeconds : VisualBounce::kSquashSeconds;
}

// The model's scale at `progress` in [0, 1] of a bounce, as a factor on each axis of the resting
// scale.
glm::vec3 Factor(VisualBounce::Kind kind, float progress) {
  using Kind = VisualBounce::Kind;
  const float t = std::clamp(progress, 0.0f, 1.0f);
  switch (kind) {
    case Kind::PopIn: {
      // Ease out with an overshoot of about 10 % at two thirds of the way, from a speck (a
      // model of zero scale has no normals to light).
      constexpr float kBack = 1.70158f;
      constexpr float kSpeck = 0.15f;
      const float u = t - 1;
      return glm::vec3(kSpeck + (1 - kSpeck) * (1 + (kBack + 1) * u * u * u + kBack * u * u));
    }
    case Kind::Squash: {
      // A damped swing: squat and wide first, then tall and thin, dying out to nothing.
      constexpr float kDepth = 0.35f;
      const float swing = kDepth * std::cos(t * 2.5f * glm::pi<float>()) * (1 - t) * (1 - t);
      const float wide = 1 + 0.6f * swing;
      return {wide, 1 - swing, wide};
    }
    case Kind::None:
      break;
  }
  return glm::vec3(1);
}

}  // namespace

void VisualBounce::Begin(Kind kind) {
  if (!Visual) return;
  // A bounce over a running one keeps the true rest, not the shape it caught the model in.
  if (_kind == Kind::None) _restScale = Visual->transform().localScale();
  _kind = kind;
  _elapsed = 0;
  SetUpdateIdle(false);
  Visual->transform().SetLocalScale(_restScale * Factor(kind, 0));
}

void VisualBounce::Stop() {
  if (_kind == Kind::None) return;
  _kind = Kind::None;
  if (Visual) Visual->transform().SetLocalScale(_restScale);
}

void VisualBounce::Update() {
  // At rest until the next bounce begins.
  if (_kind == Kind::None) {
    SetUpdateIdle(true);
    return;
  }
  _elapsed += world().time().deltaTime();
  const float duration = Duration(_kind);
  if (_elapsed >= duration || !Visual) {
    Stop();
    return;
  }
  Visual->transform().SetLocalScale(_restScale * Factor(_kind, _elapsed / duration));
}

}  // namespace tt
