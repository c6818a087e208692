#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Bullet's and glm's vectors and rotations mean the same numbers; only the layouts differ.
namespace engine::bullet {

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine::bullet
