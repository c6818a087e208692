#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Rotations in the Unity engine's conventions: +X right, +Y up, +Z forward, left-handed,
// angles in degrees. A positive turn about +Y takes +Z onto +X (clockwise seen from above).
namespace engine {

// A zero axis gives the identity.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

// Rotates about z first, then x, then y (q = qy * qx * qz).
glm::quat Euler(float x, float y, float z);

// Inverse of Euler, each angle in [0, 360). x lands in [0, 90] or [270, 360); when x is
// +-90 the y and z turns share an axis, so all of it goes to y and z is 0.
glm::vec3 EulerAngles(glm::quat rotation);

// Local +Z maps to forward and local +Y to up made perpendicular to forward. A zero forward
// gives the identity. When forward is parallel to up, the result is the shortest turn of +Z
// onto forward (so looking straight up has local +Y pointing back, -Z).
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

// Smallest angle in degrees between two orientations, [0, 180].
float Angle(glm::quat a, glm::quat b);

// Turns from towards to by at most maxDegreesDelta, arriving exactly on to.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);

}  // namespace engine
