#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace tt {

// Where a drawn piece sits in its parent, in the parent's units.
struct PartPlacement {
  glm::vec3 position{0.0f};
  glm::vec3 scale{1.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A child object drawing one built-in mesh in a flat colour. Looks keep their pieces as leaves
// like this, so that bones stay unscaled and what hangs on them keeps its own proportions.
engine::MeshRenderer& AddPart(engine::GameObject& parent, const char* name, engine::Mesh mesh, const PartPlacement& placement,
                              glm::vec4 color);

// A colour from 0..255 channels, as designers pick them.
constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace tt
