#pragma once

#include <glm/gtc/quaternion.hpp>

namespace tt {

// Turns a curve's frame (forward along the tangent, up lying sideways) into a walker standing
// upright: a quarter turn about forward, and backwards a further half turn to face the way it walks.
inline const glm::quat kForwardCorrection(0.70710678f, 0.0f, 0.0f, 0.70710678f);  // w, x, y, z
inline const glm::quat kReverseCorrection(0.0f, 0.70710678f, -0.70710678f, 0.0f);

inline const glm::quat& PathCorrection(bool normalDirection) { return normalDirection ? kForwardCorrection : kReverseCorrection; }

}  // namespace tt
