#pragma once

#include <glm/vec3.hpp>
#include <limits>

// Frame-rate independent movement helpers (Unity engine formulas). deltaTime is the frame
// time in seconds passed in by the caller.
namespace engine {

// Pass as maxSpeed to leave SmoothDamp's speed unclamped.
inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

// Critically damped approach to target that never overshoots it. smoothTime is roughly the
// time in seconds to arrive; currentVelocity is per-object state kept between frames;
// maxSpeed is in units per second. Parameter order follows Unity, so maxSpeed is explicit.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime);

// Steps at most maxDelta towards target and lands exactly on it when closer than that.
// A negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

}  // namespace engine
