/*
 * Gives tests shared axis constants and tolerance checks for vectors and rotations. The checks
 * return an assertion result, so a failing EXPECT_TRUE prints both values.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/string_cast.hpp>

namespace engine::testing {

constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

inline ::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  // A NaN distance compares false, so NaN input fails the check.
  if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << glm::to_string(actual) << " is not within " << tolerance
                                       << " of " << glm::to_string(expected);
}

// q and -q are the same orientation.
inline ::testing::AssertionResult SameRotation(glm::quat actual, glm::quat expected,
                                               float tolerance = 1e-5f) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so the
  // default tolerance allows about half a degree.
  if (1.0f - std::abs(glm::dot(actual, expected)) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << glm::to_string(actual) << " is not the rotation " << glm::to_string(expected);
}

}  // namespace engine::testing
