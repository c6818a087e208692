#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/game_object.h"
#include "platform/render/figure_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace tt::test {

// One mesh as the renderer draws it this frame, whichever component gives it.
struct DrawnMesh {
  engine::Mesh mesh;
  glm::mat4 model;
  glm::vec4 color;
  bool castsShadow;
};

// Every mesh drawn under `root`, but those under `except`: each figure renderer's parts, then the
// mesh renderers, each kind depth first in child order.
inline std::vector<DrawnMesh> DrawnMeshes(engine::GameObject& root, bool includeInactive = false,
                                          const engine::GameObject* except = nullptr) {
  std::vector<DrawnMesh> drawn;
  std::vector<engine::FigureRenderer*> figures;
  root.GetComponentsInChildren(figures, includeInactive);
  for (const engine::FigureRenderer* figure : figures) {
    const engine::FigureParts& parts = figure->parts();
    for (int i = 0; i < static_cast<int>(parts.parts.size()); ++i) {
      const engine::FigurePart& part = parts.parts[i];
      drawn.push_back({part.mesh, figure->PartMatrix(i), part.color, figure->castsShadow && i == parts.shadowCaster});
    }
  }
  std::vector<engine::MeshRenderer*> renderers;
  root.GetComponentsInChildren(renderers, includeInactive);
  for (const engine::MeshRenderer* renderer : renderers) {
    if (except && renderer->transform().IsChildOf(except->transform())) continue;
    drawn.push_back({renderer->mesh, renderer->modelMatrix(), renderer->color, renderer->castsShadow});
  }
  return drawn;
}

}  // namespace tt::test
