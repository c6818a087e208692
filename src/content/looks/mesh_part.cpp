/*
 * Adds a mesh as a new child object, placed in the parent's local space, and returns its renderer
 * so that callers can keep it, for instance to change the colour later.
 */
#include "content/looks/mesh_part.h"

#include "platform/core/world.h"

namespace tt {

engine::MeshRenderer& AddPart(engine::GameObject& parent, const char* name, engine::Mesh mesh, const PartPlacement& placement,
                              glm::vec4 color) {
  engine::GameObject& part = parent.world().CreateGameObject(name, &parent.transform());
  engine::Transform& transform = part.transform();
  transform.SetLocalPosition(placement.position);
  transform.SetLocalRotation(placement.rotation);
  transform.SetLocalScale(placement.scale);
  return part.AddComponent<engine::MeshRenderer>(mesh, color);
}

}  // namespace tt
