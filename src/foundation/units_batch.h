#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace tt {

class JsonField;

// How soldiers leave a path point one after another: slot k of the pattern gives the k-th
// soldier an extra wait and a place in the marching formation (x sideways, z forward).
struct UnitsBatch {
  std::vector<float> Delays;
  std::vector<glm::vec3> Offsets;
  // x and z are the half-widths of a random jitter, so ranks do not look stamped out.
  glm::vec3 RandomOffset{0, 0, 0};

  std::size_t Capacity() const { return Delays.size(); }

  // Fails when Delays is empty or Offsets has fewer entries than Delays.
  static UnitsBatch Parse(const JsonField& field);
};

}  // namespace tt
