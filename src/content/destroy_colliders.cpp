#include "content/destroy_colliders.h"

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace tt {
namespace {

// By the objects' own flags, so that it also works on a copy still being built.
void CollectColliders(engine::GameObject& object, std::vector<engine::Collider*>& out) {
  object.GetComponents<engine::Collider>(out);
  for (int i = 0; i < object.transform().childCount(); ++i) {
    engine::GameObject& child = object.transform().GetChild(i).gameObject();
    if (child.activeSelf()) CollectColliders(child, out);
  }
}

}  // namespace

void DestroyColliders(engine::GameObject& myObject) {
  std::vector<engine::Collider*> colliders;
  CollectColliders(myObject, colliders);
  for (engine::Collider* collider : colliders) myObject.world().DestroyImmediate(*collider);
}

}  // namespace tt
