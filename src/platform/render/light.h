#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The scene's one directional light plus an even ambient light; lit colour = colour * (ambient +
// color * max(0, facing)), clamped.
struct Light {
  glm::vec3 direction = glm::normalize(glm::vec3(-0.3f, -1.0f, 0.4f));  // the way the light travels
  glm::vec3 color{0.7f};
  glm::vec3 ambient{0.4f};
};

}  // namespace engine
