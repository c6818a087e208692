#pragma once

#include <cstddef>

#include <glm/vec3.hpp>

namespace tt {

// Every stage template puts its starting point and its enemy group point on the same local spots
// (relative to the stage's root, world units), so the walk from one stage's enemy group to the
// next stage's start is the same fixed curve whatever the stages are.
constexpr glm::vec3 kStageStartPoint(0.0f, 0.0f, 0.0f);
constexpr glm::vec3 kStageEnemyGroupPoint(0.0f, 0.0f, 16.0f);

// Stage k of a level stands at StageOrigin(k) with the identity rotation.
constexpr float kFirstStageZ = -11.0f;
constexpr float kStageStride = 25.0f;

constexpr glm::vec3 StageOrigin(std::size_t index) {
  return {0.0f, 0.0f, kFirstStageZ + kStageStride * static_cast<float>(index)};
}

}  // namespace tt
